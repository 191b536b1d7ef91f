// The feature-request mail link and the two places that open it.

#include "shell_fixture.h"

#include "ui/icons/symbols.h"
#include "ui/shell/settings_panel.h"
#include "ui/shell/support.h"

#include <QAction>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace tovelin::testing {
namespace {

TEST(FeatureRequest, LinkCarriesSubjectAndBodyInOrder)
{
    const QUrl url = Support::featureRequestURL(QStringLiteral("help@example.org"),
                                                QStringLiteral("1.2.3"), QStringLiteral("Linux"));
    // The fully encoded form fixes how each character reaches the mail program: spaces as %20, the
    // colon as %3A, the comma as %2C, parentheses as %28 and %29, and each newline as %0A. The
    // four %0A put three empty lines between the prompt and the version line.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              "mailto:help@example.org"
              "?subject=Tovelin%3A%20a%20feature%20I%20would%20like"
              "&body=What%20I%20would%20like%20Tovelin%20to%20do%3A%0A%0A%0A%0A"
              "%28Tovelin%201.2.3%2C%20Linux%29");

    // Decoding through QUrlQuery checks the round trip: exactly two items, with the subject before
    // the body.
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].first, "subject");
    EXPECT_EQ(items[0].second, "Tovelin: a feature I would like");
    EXPECT_EQ(items[1].first, "body");
    EXPECT_EQ(items[1].second, "What I would like Tovelin to do:\n\n\n\n(Tovelin 1.2.3, Linux)");
}

// The version "2.0+git&x=1#y" holds every character that means something in a query. Left raw, '&'
// would split the body into a third item and '#' would start a fragment. The assertions below
// check that neither happens and that '+' still decodes as a plus, not a space.
TEST(FeatureRequest, QueryCharactersInTheVersionCannotSplitTheQuery)
{
    const QUrl url =
        Support::featureRequestURL(QStringLiteral("help@example.org"),
                                   QStringLiteral("2.0+git&x=1#y"), QStringLiteral("Linux"));
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[1].second.endsWith("(Tovelin 2.0+git&x=1#y, Linux)"));
    EXPECT_TRUE(url.fragment().isEmpty());
}

// An empty version inserts nothing, so the version line reads "(Tovelin , Linux)" with the comma
// still there.
TEST(FeatureRequest, EmptyVersionStaysEmpty)
{
    const QUrl url = Support::featureRequestURL(QStringLiteral("help@example.org"), QString(),
                                                QStringLiteral("Linux"));
    EXPECT_TRUE(
        QUrlQuery(url).queryItemValue("body", QUrl::FullyDecoded).endsWith("(Tovelin , Linux)"));
}

TEST(FeatureRequest, BuildAddressAndThisSystem)
{
    // The overload without arguments takes the address and version from the build macros and the
    // system name from runningSystemName().
    const QUrl url = Support::featureRequestURL();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), TOVELIN_SUPPORT_ADDRESS);
    const QString body = QUrlQuery(url).queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.endsWith(
        QStringLiteral("(Tovelin %1, %2)").arg(TOVELIN_VERSION, Support::runningSystemName())));
#ifdef Q_OS_LINUX
    EXPECT_EQ(Support::runningSystemName(), "Linux");
#endif
}

// With an empty address the URL is the bare "mailto:" scheme, with no subject or body at all.
TEST(FeatureRequest, AddressThatMakesNoLinkFallsBackToTheBareScheme)
{
    const QUrl url =
        Support::featureRequestURL(QString(), QStringLiteral("1"), QStringLiteral("Linux"));
    EXPECT_EQ(url.toString(), "mailto:");
    EXPECT_TRUE(url.query().isEmpty());
}

// Catches the links that would otherwise go to the desktop's mail program.
class MailCatcher : public QObject
{
    Q_OBJECT

public:
    // Links are kept in the order they are opened, and the tests index them by that order.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

class FeatureRequestCommands : public ShellTest
{
protected:
    void SetUp() override
    {
        // The opener's return value says whether a mail program took the link, and mailProgram_ is
        // read on every call. A test can therefore set it before start() to act as a desktop with
        // no mail program.
        Support::setMailOpener([this](const QUrl& url) {
            catcher_.open(url);
            return mailProgram_;
        });
    }
    void TearDown() override
    {
        // The installed lambda captures this, so it is cleared before the fixture goes away and
        // the next test starts without it.
        Support::setMailOpener({});
        ShellTest::TearDown();
    }

    bool mailProgram_ = true;

    MailCatcher catcher_;
};

// Both entry points must open exactly the same URL as featureRequestURL() gives with no arguments.
TEST_F(FeatureRequestCommands, HelpMenuAndSettingsSheetOpenTheLink)
{
    TovelinApp& app = start();
    app.requestFeatureAction()->trigger();
    ASSERT_EQ(catcher_.opened.size(), 1);
    EXPECT_EQ(catcher_.opened[0], Support::featureRequestURL());

    app.window().showSettings();
    // The settings panel exists only after showSettings(); the click below needs its button.
    ASSERT_NE(app.window().settingsPanel(), nullptr);
    QTest::mouseClick(app.window().settingsPanel()->requestButton(), Qt::LeftButton);
    ASSERT_EQ(catcher_.opened.size(), 2);
    EXPECT_EQ(catcher_.opened[1], Support::featureRequestURL());
}

// Without a mail program the request cannot silently vanish: a message
// gives the address to write to, from the menu and from the settings sheet.
TEST_F(FeatureRequestCommands, WithoutAMailProgramTheAddressIsShown)
{
    // The flag is set before start(), so the very first open reports failure.
    mailProgram_ = false;
    TovelinApp& app = start();
    app.requestFeatureAction()->trigger();
    settle();
    // The message is found by its object name among the window's descendants.
    auto* box = app.window().findChild<QMessageBox*>("noMailProgram");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains(Support::address())) << box->text().toStdString();
    // The address in the message can be selected with the mouse, so the user can copy it.
    EXPECT_TRUE(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    box->accept();
    settle();
    // After accept() and settle() the message is no longer a child of the window, so it is not
    // merely hidden.
    EXPECT_EQ(app.window().findChild<QMessageBox*>("noMailProgram"), nullptr);

    app.window().showSettings();
    QTest::mouseClick(app.window().settingsPanel()->requestButton(), Qt::LeftButton);
    settle();
    // The second message sits under the settings panel, so the search starts there.
    box = app.window().settingsPanel()->findChild<QMessageBox*>("noMailProgram");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(Support::address()));
    // The opener was still called both times: the message follows a failed attempt and does not
    // replace it.
    EXPECT_EQ(catcher_.opened.size(), 2);
    box->accept();
}

// With a mail program there is no message.
TEST_F(FeatureRequestCommands, WithAMailProgramNoMessageAppears)
{
    TovelinApp& app = start();
    app.requestFeatureAction()->trigger();
    settle();
    EXPECT_EQ(app.window().findChild<QMessageBox*>("noMailProgram"), nullptr);
    EXPECT_EQ(catcher_.opened.size(), 1);
}

// Runs the test once for each symbol listed in kAllSymbols.
class Symbols : public ::testing::TestWithParam<Symbol>
{
};

TEST_P(Symbols, EverySymbolPaintsSomethingInTheAskedColour)
{
    const QColor colour(200, 30, 120);
    const QImage tinted = tintedSymbol(GetParam(), colour, 24).toImage();
    int painted = 0;
    for (int y = 0; y < tinted.height(); ++y) {
        for (int x = 0; x < tinted.width(); ++x) {
            const QColor c = tinted.pixelColor(x, y);
            // Only fully opaque pixels are compared, because the partly transparent edge pixels of
            // a drawn shape may blend with the background.
            if (c.alpha() == 255) {
                ++painted;
                EXPECT_EQ(c.rgb(), colour.rgb());
            }
        }
    }
    // At 24 pixels square, more than 24 opaque pixels means more than one row's worth, so a blank
    // or almost blank symbol fails here.
    EXPECT_GT(painted, 24) << "symbol " << int(GetParam());
    // The same symbol must also give a non-null 16×16 pixmap through symbolIcon.
    EXPECT_FALSE(symbolIcon(GetParam()).pixmap(16, 16).isNull());
}

INSTANTIATE_TEST_SUITE_P(All, Symbols, ::testing::ValuesIn(kAllSymbols));

} // namespace
} // namespace tovelin::testing

#include "support_test.moc"
