// The splash built against a version header for 1.2.3.4 (major, minor, patch, revision), whose fields
// all differ: it shows major.minor.revision, so a field read from the wrong place shows.

#include "app/splashform.h"
#include "support/testplatform.h"
#include "support/uihelpers.h"

#include <QTest>

using namespace qg;
using namespace qg::test;

class TestSplashVersion : public QObject {
    Q_OBJECT
private slots:
    void showsMajorMinorAndRevision();
};

void TestSplashVersion::showsMajorMinorAndRevision() {
    Program p;
    Form& splash = p.windows().show(QStringLiteral("frmSplash"));
    QCOMPARE(text(splash, frmSplash.lblVersion), QStringLiteral("Version 1.2.4"));
}

QTEST_MAIN(TestSplashVersion)
#include "tst_splashversion.moc"
