/*
 * Converts a Reply to and from its stored text. fromText maps the empty text and the three known
 * words to their kinds and keeps any other text as Kind::other. fromKnownAscii checks raw bytes
 * the same way but returns nullopt for unknown text instead of storing it. text reverses both.
 */
#include "model/reply.h"

#include "model/text.h"

namespace tovelin {

Reply Reply::fromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The match is exact, so "Yes" is kept as other text.
    if (text == u"yes")
        return Kind::yes;
    if (text == u"no")
        return Kind::no;
    if (text == u"maybe")
        return Kind::maybe;
    Reply r;
    r.kind_ = Kind::other;
    r.other_ = text;
    return r;
}

std::optional<Reply> Reply::fromKnownAscii(QByteArrayView ascii)
{
    if (ascii.isEmpty())
        return Reply();
    if (ascii == "yes")
        return Reply(Kind::yes);
    if (ascii == "no")
        return Reply(Kind::no);
    if (ascii == "maybe")
        return Reply(Kind::maybe);
    return std::nullopt;
}

QString Reply::text() const
{
    switch (kind_) {
    case Kind::none:
        break;
    case Kind::yes:
        return QStringLiteral("yes");
    case Kind::no:
        return QStringLiteral("no");
    case Kind::maybe:
        return QStringLiteral("maybe");
    case Kind::other:
        return other_;
    }
    // Kind::none falls through to the empty text.
    return QString();
}

bool Reply::sameOther(const Reply& a, const Reply& b)
{
    return sameText(a.other_, b.other_);
}

} // namespace tovelin
