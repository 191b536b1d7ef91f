#pragma once

// What the printout tests look for on a sheet before it becomes a PDF.

#include "printouts/charts.h"

#include <QList>

#include <variant>

namespace tovelin::testing {

/// The texts or the shapes of a sheet, in painting order, without their
/// transforms.
template <typename Item> QList<Item> itemsOf(const Charts::Sheet& sheet)
{
    QList<Item> items;
    for (const Charts::Mark& m : sheet) {
        if (const auto* item = std::get_if<Item>(&m.item))
            items.append(*item);
    }
    return items;
}

inline QList<Charts::TextMark> textsOf(const Charts::Sheet& sheet)
{
    return itemsOf<Charts::TextMark>(sheet);
}

} // namespace tovelin::testing
