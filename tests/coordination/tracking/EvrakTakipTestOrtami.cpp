/*
 * Prepares the year database the form tracking tests run on and gives them short ways to fill and
 * read it. Setup builds on the GorevTesti base and adds two teachers and four students; tests then
 * create forms and attendance rows and compare the tables as lists of text joined by bars. The
 * window fixture adds a working period and clears shared window state around each test. A separate
 * helper clicks a grid cell with real mouse events.
 */
#include "tests/coordination/tracking/EvrakTakipTestOrtami.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/Templates.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>

namespace nuvri::test {

void EvrakTakipTesti::SetUp()
{
    GorevTesti::SetUp();
    // School 3, with its own year database, so that the windows open it by the school's number.
    oturum().gOkulNo = QStringLiteral("3");
    // The database is created first and opened afterwards; the teachers and students below are
    // written into the open one.
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
    ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    ogretmen(QStringLiteral("Cem"), QStringLiteral("Ak"));
    // Numbers as the student record stores them: right-aligned in ten characters.
    ogrenci(QStringLiteral("      0012"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Can"));
    // Cem's student at Alfa and Ayşe's at Beta each share one trait with Ayşe's students at Alfa,
    // so a test notices when teacher or workplace is ignored.
    ogrenci(QStringLiteral("      0013"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"), QStringLiteral("Ece"));
    ogrenci(QStringLiteral("      0014"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Beta"), QStringLiteral("Efe"));
    ogrenci(QStringLiteral("      0015"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"), QStringLiteral("Ali"));
}

QString EvrakTakipTesti::evrak(const QString& tur, const QString& ad, const QString& soyad, const QString& isletme,
                               const QDate& tarih, int okulNo)
{
    const QString okul = oturum().gOkulNo;
    // EvrakBarkodAl has no school parameter and takes the number from the session, so it is
    // swapped for this one call and then put back.
    oturum().gOkulNo = QString::number(okulNo);
    const QString kod = EvrakBarkodAl(tur, ad, soyad, isletme, tarih);
    oturum().gOkulNo = okul;
    return kod;
}

// The number is stored exactly as given, so the caller decides about the padding.
void EvrakTakipTesti::devam(const QString& no, int yil, int ay, const QString& isaret)
{
    db().execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Devamsizlik_Geldimi) "
                                "VALUES (?, ?, ?, ?)"),
                 {QString::number(yil), QString::number(ay), no, isaret});
}

// Rows come in insertion order and are trimmed, so a padded number reads as 0012|2025|3|H.
QStringList EvrakTakipTesti::devamIsaretleri()
{
    QStringList l;
    for (const QVariantList& s : db().rows(QStringLiteral(
             "SELECT D_OgrNo, D_Yil, D_Ay_Kod, D_Devamsizlik_Geldimi FROM Ogrenci_Devamsizlik ORDER BY rowid")))
        l << NullTrim(s.at(0)) + u'|' + NullTrim(s.at(1)) + u'|' + NullTrim(s.at(2)) + u'|' + NullTrim(s.at(3));
    return l;
}

// Sorted by code, not by creation. A form without a return date ends in a bar, as in
// 0130000001|0|.
QStringList EvrakTakipTesti::evrakDurumlari()
{
    QStringList l;
    for (const QVariantList& s : db().rows(QStringLiteral(
             "SELECT Barkod_Kodu, Belge_Durumu, Okula_Teslim_Tarihi FROM EvrakTakibi ORDER BY Barkod_Kodu")))
        l << NullTrim(s.at(0)) + u'|' + NullTrim(s.at(1)) + u'|' +
                 (s.at(2).isNull() ? QString() : s.at(2).toDate().toString(QStringLiteral("dd.MM.yyyy")));
    return l;
}

QString EvrakTakipTesti::evrakDurumu(const QString& kod)
{
    // An unknown code gives an empty string, since value(0) does not fail on an empty list.
    return evrakDurumlari().filter(kod + u'|').value(0);
}

void EvrakPencereTesti::SetUp()
{
    EvrakTakipTesti::SetUp();
    PencereKayitlariniTemizle();
    AsgariUcretTablosuOlustur(9);
    oturum().gIslemYili = 2025;
    oturum().gIslemAyi = 3;
    SabitBilgileriYukle();
}

void EvrakPencereTesti::TearDown()
{
    // The month table and the window records outlive the fixture object, so they are cleared here
    // before the base is taken down.
    donemAyTablosu().sifirla();
    PencereKayitlariniTemizle();
    EvrakTakipTesti::TearDown();
}

QStringList EvrakPencereTesti::sutun(const grid::SpreadGrid& g, int kolon)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r)
        l << g.text(r, kolon);
    return l;
}

void hucreyeTikla(grid::SpreadGrid& g, int satir, int kolon)
{
    QTableWidget* t = g.table();
    // The grid counts from 1 and the model from 0. Scrolling comes first, because visualRect gives
    // the cell's place in the viewport as currently scrolled.
    t->scrollTo(t->model()->index(satir - 1, kolon - 1));
    const QPoint yer = t->visualRect(t->model()->index(satir - 1, kolon - 1)).center();
    QMouseEvent bas(QEvent::MouseButtonPress, yer, t->viewport()->mapToGlobal(yer), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QMouseEvent birak(QEvent::MouseButtonRelease, yer, t->viewport()->mapToGlobal(yer), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    // The viewport is what receives an item view's mouse events. sendEvent delivers at once, so
    // the events can live on the stack and the click is handled before the function returns.
    QApplication::sendEvent(t->viewport(), &bas);
    QApplication::sendEvent(t->viewport(), &birak);
}

}  // namespace nuvri::test
