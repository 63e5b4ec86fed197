// The month tools close the databases they opened whichever way the clerk leaves them: the exit
// button, Esc or the title bar's close button.
#include "core/startup/AcikVeritabanlari.h"
#include "insurance/monthtools/Frm_SGK_Hesap_Iptali.h"
#include "insurance/monthtools/bilgi_duzenle.h"
#include "insurance/monthtools/ogrenci_sigorta_gunu_isleme.h"
#include "tests/insurance/monthtools/AyAraclariOrtami.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// An empty fixture: the school data and the database helpers come from AyAraclariOrtami, and the
// name only groups the test.
class PencereCikisiTest : public AyAraclariOrtami {};

// One window under test: a name for the failure trace, the object name of its exit button and a
// factory. A factory is used because each way out needs a window of its own.
struct Pencere {
    const char* ad;
    const char* cikisDugmesi;
    std::function<std::unique_ptr<QDialog>()> olustur;
};

} // namespace

TEST_F(PencereCikisiTest, EveryWayOutClosesTheDatabases)
{
    const Pencere pencereler[] = {
        {"ogrenci_sigorta_gunu_isleme", "cmdCikis", [] { return std::make_unique<ogrenci_sigorta_gunu_isleme>(); }},
        {"Frm_SGK_Hesap_Iptali", "CMD_CIKIS", [] { return std::make_unique<Frm_SGK_Hesap_Iptali>(); }},
        {"bilgi_duzenle", "Command2", [] { return std::make_unique<bilgi_duzenle>(); }},
    };
    enum class Cikis { Dugme, Esc, Kapat };
    for (const Pencere& p : pencereler) {
        for (const Cikis cikis : {Cikis::Dugme, Cikis::Esc, Cikis::Kapat}) {
            SCOPED_TRACE(std::string(p.ad) + " " + std::to_string(static_cast<int>(cikis)));
            const std::unique_ptr<QDialog> w = p.olustur();
            w->show();
            // Without this check the test could pass on databases that were never open, since the
            // expectation after the switch only sees that the flag is off.
            ASSERT_TRUE(acikVeritabanlari().gVeritabaniAcik);
            switch (cikis) {
            case Cikis::Dugme:
                // The button is looked up by object name, so the table's cikisDugmesi must match
                // the name set in the window.
                w->findChild<QPushButton*>(QString::fromUtf8(p.cikisDugmesi))->click();
                break;
            case Cikis::Esc: {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent delivers the key before it returns, so the dialog has already reacted
                // when the checks below run.
                QCoreApplication::sendEvent(w.get(), &esc);
                break;
            }
            case Cikis::Kapat:
                w->close();
                break;
            }
            EXPECT_FALSE(w->isVisible());
            EXPECT_FALSE(acikVeritabanlari().gVeritabaniAcik);
            // The way out has just closed the databases, so they are opened again before the next
            // window is built.
            VeritabaniAc();
        }
    }
}
