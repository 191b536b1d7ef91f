#include "ui/shell/support.h"

#include <QDesktopServices>
#include <QSysInfo>

namespace tovelin::Support {

QString address()
{
    return QStringLiteral(TOVELIN_SUPPORT_ADDRESS);
}

QString runningSystemName()
{
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("linux"))
        return QStringLiteral("Linux");
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("macOS");
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("Windows");
    if (kernel == QLatin1String("freebsd"))
        return QStringLiteral("FreeBSD");
    if (kernel == QLatin1String("netbsd"))
        return QStringLiteral("NetBSD");
    if (kernel == QLatin1String("openbsd"))
        return QStringLiteral("OpenBSD");
    return kernel;
}

QUrl featureRequestURL(const QString& address, const QString& version, const QString& platform)
{
    const QString body = QStringLiteral("What I would like Tovelin to do:\n\n\n\n(Tovelin %1, %2)")
                             .arg(version, platform);
    // Every character outside the unreserved set is escaped, so that "+",
    // "&" or "#" in a version string cannot change what the mail program sees.
    const QString query = QStringLiteral("subject=%1&body=%2")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                                       QStringLiteral("Tovelin: a feature I would like"))),
                                   QString::fromLatin1(QUrl::toPercentEncoding(body)));

    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    url.setQuery(query, QUrl::StrictMode);
    if (!url.isValid() || address.isEmpty())
        return QUrl(QStringLiteral("mailto:") + address);
    return url;
}

QUrl featureRequestURL()
{
    return featureRequestURL(address(), QStringLiteral(TOVELIN_VERSION), runningSystemName());
}

void openFeatureRequest()
{
    QDesktopServices::openUrl(featureRequestURL());
}

} // namespace tovelin::Support
