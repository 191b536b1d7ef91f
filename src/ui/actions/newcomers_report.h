#pragma once

// What "Seat Newcomers" did: one line per guest seated or moved, a note
// about guests still without a seat, and "Print place cards for these
// guests". The lines live in a string model, so a long list costs one view.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

namespace tovelin {

class NewcomersReport final : public QDialog
{
    Q_OBJECT

public:
    /// `lines` as `SeatNewcomersFlow::moveLines` makes them; `left` guests
    /// could not be seated.
    NewcomersReport(const QStringList& lines, qint64 left, QWidget* window);

    QStringList lines() const;
    QLabel* heading() const { return heading_; }
    /// Empty text when everyone got a seat.
    QLabel* leftNote() const { return left_; }
    QListView* list() const { return list_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* closeButton() const { return close_; }

Q_SIGNALS:
    void printRequested();

private:
    QLabel* heading_;
    QLabel* left_;
    QListView* list_;
    QStringListModel* model_;
    QPushButton* print_;
    QPushButton* close_;
};

} // namespace tovelin
