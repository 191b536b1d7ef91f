/*
 * Builds a mailto link for a feature request from the build's support address, its version and a
 * system name derived from the kernel, then hands that link to a replaceable opener. The default
 * opener first asks xdg-mime, then gio, whether the desktop has a mailto handler. It refuses only
 * on a definite no; when neither tool can answer, the desktop still gets the link. When the opener
 * returns false, requestFeature shows the address in a message box that does not block and deletes
 * itself when closed.
 */
#include "ui/shell/support.h"
#include "ui/common/alert.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

namespace tovelin::Support {

QString address()
{
    return QStringLiteral(TOVELIN_SUPPORT_ADDRESS);
}

// Kernel names not listed here are returned exactly as Qt reports them.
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

    // The path is set in decoded mode, so the address is used as it is. The query is set in strict
    // mode, because it is already percent-encoded.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    url.setQuery(query, QUrl::StrictMode);
    // An empty address gives the bare "mailto:" link.
    if (!url.isValid() || address.isEmpty())
        return QUrl(QStringLiteral("mailto:") + address);
    return url;
}

QUrl featureRequestURL()
{
    return featureRequestURL(address(), QStringLiteral(TOVELIN_VERSION), runningSystemName());
}

namespace {

// What a desktop tool prints, or nothing when it is missing or fails.
std::optional<QString> ask(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    // A tool that runs longer than three seconds, crashes or exits non-zero counts as unable to
    // answer. It is killed so that it does not outlive the call. Output is trimmed, so a lone
    // newline counts as empty.
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(3000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool desktopMailOpener(const QUrl& url)
{
    // The desktop's opener hands a link it has no program for to a web
    // browser or drops it, and still reports success; ask first.
    if (desktopHasMailProgram() == false)
        return false;
    // This line is also reached when neither tool could answer: an empty optional does not compare
    // equal to false.
    return QDesktopServices::openUrl(url);
}

MailOpener& mailOpener()
{
    // This is a function-local static, created on first use. setMailOpener assigns to this same
    // object, so a replacement applies to every later openFeatureRequest call.
    static MailOpener opener = desktopMailOpener;
    return opener;
}

} // namespace

std::optional<bool> desktopHasMailProgram()
{
    const QString scheme = QStringLiteral("x-scheme-handler/mailto");
    if (const auto handler = ask(QStringLiteral("xdg-mime"),
                                 {QStringLiteral("query"), QStringLiteral("default"), scheme}))
        return !handler->isEmpty();
    if (const auto answer = ask(QStringLiteral("gio"), {QStringLiteral("mime"), scheme}))
        return !answer->isEmpty() && !answer->startsWith(QLatin1String("No default applications"));
    return std::nullopt;
}

void setMailOpener(MailOpener opener)
{
    // An empty function would throw when called, so an empty opener restores the desktop opener
    // instead.
    mailOpener() = opener ? std::move(opener) : MailOpener(desktopMailOpener);
}

bool openFeatureRequest()
{
    return mailOpener()(featureRequestURL());
}

void requestFeature(QWidget* parent)
{
    if (openFeatureRequest())
        return;
    auto* box = new QMessageBox(QMessageBox::Information, QObject::tr("Request a feature"),
                                QObject::tr("No mail program is set up on this computer. Please "
                                            "write your request to %1.")
                                    .arg(address()),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("noMailProgram"));
    dressAlert(*box);
    // So that the address can be copied into a mail written elsewhere.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // open() shows the box modal to its parent without blocking, so requestFeature returns at
    // once. The box frees itself when it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace tovelin::Support
