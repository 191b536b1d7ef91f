#pragma once

// The one-line strip of figures above the plan: seated and not seated,
// keep-apart clashes, seats and tables, replies, children, arrivals, split
// sit-together pairs and the meal counts; last, the seating score, which
// opens the score view when clicked.

#include "model/records.h"

#include <QColor>
#include <QScrollArea>

class QLabel;
class QToolButton;

namespace tovelin {

class SummaryBar final : public QScrollArea
{
    Q_OBJECT

public:
    enum class Item {
        seated,
        notSeated,
        clashes,
        seats,
        replies,
        children,
        arrived,
        splitPairs,
        meals
    };
    static constexpr int kItemCount = 9;

    explicit SummaryBar(QWidget* parent = nullptr);

    void setEvent(const Event& e);

    /// What the bar shows for an item, read back from its widgets.
    QString itemText(Item item) const;
    bool itemShown(Item item) const;
    QColor itemColour(Item item) const;
    /// "Score 87": the seating score of the event; a click asks for the view.
    QToolButton* scoreButton() const { return score_; }

Q_SIGNALS:
    void scoreClicked();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Entry
    {
        QWidget* box = nullptr;
        QLabel* icon = nullptr;
        QLabel* text = nullptr;
        int symbol = -1;
        QColor colour;
    };

    void setItem(Item item, bool shown, const QString& text, const QColor& colour);
    QColor shownColour(const Entry& entry) const;
    void applyColour(Entry& entry);
    void paintIcon(Entry& entry);
    void updateFonts();
    void fixHeight();

    QWidget* row_;
    QToolButton* score_ = nullptr;
    Entry entries_[kItemCount];
};

} // namespace tovelin
