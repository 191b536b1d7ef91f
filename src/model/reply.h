#pragma once

// A guest's reply. Only "yes", "no" and "maybe" mean something, compared
// exactly (letter case counts), and the empty text is no reply yet. Any
// other text, from an older or a foreign file, is kept as it was read, so
// that the plans file and the CSV export write it back unchanged. The four
// known replies hold no text of their own: reading or copying them never
// allocates.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tovelin {

class Reply
{
public:
    enum class Kind : quint8 {
        none,  ///< the empty text: no reply yet
        yes,   ///< "yes": coming
        no,    ///< "no": not coming
        maybe, ///< "maybe"
        other, ///< any other text, which means no particular reply
    };

    /// No reply yet.
    Reply() = default;
    /// One of the known replies; `Kind::other` needs its text, so it is
    /// taken as no reply (use `fromText`).
    Reply(Kind kind) : kind_(kind == Kind::other ? Kind::none : kind)
    {
        Q_ASSERT(kind != Kind::other);
    }

    /// The reply a stored text means; an unknown text is kept as it is.
    static Reply fromText(const QString& text);
    /// The known reply that plain ASCII names exactly ("yes", "no", "maybe"
    /// or the empty text), without making a text; nullopt for anything else.
    static std::optional<Reply> fromKnownAscii(QByteArrayView ascii);

    Kind kind() const { return kind_; }
    /// The stored text: "yes", "no", "maybe", the empty text, or the
    /// unknown text as it was read.
    QString text() const;

    /// Equal as stored texts are equal under canonical equivalence, as for
    /// every other text of a record, so undo sees the same changes.
    friend bool operator==(const Reply& a, const Reply& b)
    {
        return a.kind_ == b.kind_ && (a.kind_ != Kind::other || sameOther(a, b));
    }
    friend bool operator==(const Reply& a, Kind kind) { return a.kind_ == kind; }

private:
    static bool sameOther(const Reply& a, const Reply& b);

    Kind kind_ = Kind::none;
    /// Only for `Kind::other`; null otherwise.
    QString other_;
};

} // namespace tovelin
