#pragma once

// The document handed to the save dialog: the bytes of one export.

#include "printouts/export_catalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tovelin {

/// The save dialog's filter for the type, such as "PDF document (*.pdf)".
QString fileFilter(FileType type);

struct DataFile
{
    QByteArray data;

    /// The types this document can be read from and written as.
    static QList<FileType> readableTypes() { return {FileType::pdf, FileType::csv}; }
    static QList<FileType> writableTypes() { return readableTypes(); }

    /// A regular file's contents; empty bytes when there are none or the
    /// file cannot be read.
    static DataFile read(const QString& path);

    /// Puts exactly `data` at `path`, whole or not at all: the bytes go to a
    /// temporary file beside it, which replaces `path` only once written in
    /// full, so a failure never leaves a half-written file under that name.
    bool write(const QString& path) const;

    friend bool operator==(const DataFile&, const DataFile&) = default;
};

} // namespace tovelin
