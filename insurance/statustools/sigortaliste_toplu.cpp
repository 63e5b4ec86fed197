// The workplace premium list window.
#include "insurance/statustools/sigortaliste_toplu.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "insurance/statustools/PencereParcalari.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "insurance/statustools/SigortaPrimListesiRaporu.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Shows the insured students of one workplace with their premiums for a month and prints them. The
// constructor opens the databases and then loads the workplaces, the month fields and the ages in
// that order, because the age step reads the year and month that sabit_yukle puts in the edit
// fields. sigorta_prim_goster builds the rows into m_satirlar and copies them to the grid, while
// ListeAl prints from the grid. AySec repeats the month and age steps after the month dialog.
sigortaliste_toplu::sigortaliste_toplu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sigortaliste_toplu"));
    setWindowTitle(QCoreApplication::applicationName());
    setProperty("helpContextID", 14);

    auto* baslik = new QLabel(QStringLiteral("İşyeri Toplu Sigorta Listesi"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);

    auto* isletmeEtiketi = new QLabel(QStringLiteral("İşletme Seçimi"), this);
    m_isletme = new QComboBox(this);
    m_isletme->setObjectName(QStringLiteral("Combo1"));
    m_isletme->setMinimumWidth(360);
    QPushButton* aySec = DugmeOlustur(this, QStringLiteral("Ay Seç"), QStringLiteral("cmdAySec"));
    m_secilenAy = new QLabel(this);
    m_secilenAy->setObjectName(QStringLiteral("SECILEN_AY"));
    m_yil = new QLineEdit(this);
    m_yil->setObjectName(QStringLiteral("wyil"));
    m_yil->setMaxLength(4);
    m_yil->setMaximumWidth(70);
    m_ay = new QLineEdit(this);
    m_ay->setObjectName(QStringLiteral("aykod"));
    m_ay->setMaxLength(2);  // a month's number
    m_ay->setMaximumWidth(40);

    // Column 1 gets the fixed captions below and column 2 the values. sabit_yukle writes rows 1 to
    // 6 and 8 by number, so the order of the captions must match it; row 6 has no caption because
    // it continues the address of row 5.
    m_bilgi = sgkaraclari::izgara(this, QStringLiteral("v1"), {QString(), QString()}, {26, 50}, false);
    m_bilgi->setMaxRows(8);
    const QStringList basliklar{QStringLiteral(" AİT OLDUĞU YIL"), QStringLiteral(" AİT OLDUĞU AY"),
                                QStringLiteral(" İŞVERENİN ADI SOYADI"), QStringLiteral(" İŞVERENİN ÜNVANI"),
                                QStringLiteral(" İŞVERENİN ADRESİ"), QString(), QStringLiteral(" İŞ KOL. TEHLİKE SINIFI"),
                                QStringLiteral(" İŞYERİ SİCİL NO")};
    for (int s = 1; s <= 8; ++s)
        m_bilgi->setText(s, 1, basliklar.at(s - 1));

    // Column 2 starts with the code 3 in both rows, which the legends beside it explain as ASIL
    // and NORMAL.
    m_beyan = sgkaraclari::izgara(this, QStringLiteral("v4"), {QString(), QString(), QString()}, {22, 4, 28}, false);
    m_beyan->setMaxRows(2);
    m_beyan->setText(1, 1, QStringLiteral(" BİLDİRGENİN MAHİYETİ"));
    m_beyan->setText(1, 2, QStringLiteral("3"));
    m_beyan->setText(1, 3, QStringLiteral("1- İPTAL 2- EK  3- ASIL"));
    m_beyan->setText(2, 1, QStringLiteral(" TEHLİKE DERECESİ"));
    m_beyan->setText(2, 2, QStringLiteral("3"));
    m_beyan->setText(2, 3, QStringLiteral("1- ÜST    2- ALT  3- NORMAL"));

    // The order of these fourteen columns is shared: listeyiDoldur writes its cells in the same
    // order, and ListeAl reads columns 2, 3, 4, 7 and 11 by number. A column added or moved here
    // has to be followed in both.
    m_liste = sgkaraclari::izgara(this, QStringLiteral("v3"),
                     {QStringLiteral("ÖĞR.NO"), QStringLiteral("TC Kimlik No"), QStringLiteral("ADI"),
                      QStringLiteral("SOYADI"), QStringLiteral("YŞ"), QStringLiteral("BU AYDA GİRİŞ TARİHİ"),
                      QStringLiteral("TOPL GÜN"), QStringLiteral("İZİN GÜNÜ"), QStringLiteral("RP. GÜNÜ"),
                      QStringLiteral("İ + Rp"), QStringLiteral("Prime Esas"), QStringLiteral("BU AYDA ÇIKIŞ TARİHİ"),
                      QStringLiteral("%1,5"), QStringLiteral("% 4,0")},
                     {8, 12, 12, 12, 4, 10, 6, 6, 6, 8, 10, 10, 8, 8}, false);

    QPushButton* goster = DugmeOlustur(this, QStringLiteral("&Liste Alımı için Öğrenci Göster"),
                                       QStringLiteral("Command4"));
    QPushButton* listeAl = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("Command2"));
    m_ogrenciSec = DugmeOlustur(this, QStringLiteral("&Öğrenci Seç (Sadece Bilgisini Görmek için)"),
                                QStringLiteral("Command3"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("Command1_0"));

    m_uyari = new QGroupBox(QStringLiteral("UYARI !!!"), this);
    m_uyari->setObjectName(QStringLiteral("Frame4"));
    auto* uyariDuzeni = new QVBoxLayout(m_uyari);
    uyariDuzeni->addWidget(new QLabel(QStringLiteral(" Yaş ve Prim Hesaplaması yapılıyor. Lütfen Bekleyiniz..."), m_uyari));

    auto* ust = new QHBoxLayout;
    ust->addWidget(isletmeEtiketi);
    ust->addWidget(m_isletme, 1);
    ust->addWidget(aySec);
    ust->addWidget(m_secilenAy);
    ust->addWidget(m_yil);
    ust->addWidget(m_ay);
    auto* izgaralar = new QHBoxLayout;
    izgaralar->addWidget(m_bilgi, 3);
    izgaralar->addWidget(m_beyan, 2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(goster);
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(m_ogrenciSec);
    dugmeler->addStretch();
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust);
    duzen->addLayout(izgaralar);
    duzen->addWidget(m_uyari);
    duzen->addWidget(m_liste, 1);
    duzen->addLayout(dugmeler);
    resize(1180, 700);

    connect(aySec, &QPushButton::clicked, this, &sigortaliste_toplu::AySec);
    connect(goster, &QPushButton::clicked, this, &sigortaliste_toplu::sigorta_prim_goster);
    connect(listeAl, &QPushButton::clicked, this, &sigortaliste_toplu::ListeAl);
    connect(m_ogrenciSec, &QPushButton::clicked, this, &sigortaliste_toplu::OgrenciSec);
    connect(cikis, &QPushButton::clicked, this, &sigortaliste_toplu::reject);
    connect(m_bilgi, &grid::SpreadGrid::enterPressed, this, [this] { m_bilgi->setMaxRows(m_bilgi->maxRows() + 1); });
    // Column 1, the student number, is the second key, so students who share a surname in column 4
    // are ordered by number. Clicks on columns 10 to 14 do nothing. Only the grid is reordered;
    // m_satirlar keeps the order of the build.
    connect(m_liste, &grid::SpreadGrid::headerClicked, this, [this](int kolon) {
        if (kolon >= 1 && kolon <= 9)
            m_liste->sortRows({{kolon, true}, {1, true}});
    });
    // The name must be the one OgrenciSec passes to PencereOlustur; the button stays disabled when
    // no such window is registered.
    m_ogrenciSec->setEnabled(PencereKayitliMi(QStringLiteral("ogrenci_Listesi_Formu_yedek")));

    // window() gives the top-level window even when the parent is a widget inside it, so the
    // dialog is centred on the whole frame. Without a parent the position is left to the system.
    if (parent)
        move(parent->window()->frameGeometry().center() - rect().center());
    // The loads that follow need the databases open; reject() closes them.
    VeritabaniAc();
    isletmeyi_yukle();
    sabit_yukle();
    yas_hesapla();
}

// Runs the age step for the year and month in the edit fields, not for the session's working month
// directly. Text that is not a number becomes 0. A non-empty hata is the only result that is
// reported to the user.
void sigortaliste_toplu::yas_hesapla()
{
    m_uyari->show();
    // The step below blocks the event loop, so the notice has to be painted at once; show() alone
    // would only queue the painting until the work was over. In the constructor the window itself
    // is not on screen yet, so the notice can be seen only on runs started by AySec.
    m_uyari->repaint();
    ImlecBekle();
    const YasAdimiSonucu s =
        OgrenciYaslariniYaz(oturum().gYazmaHakki, m_yil->text().trimmed().toInt(), m_ay->text().trimmed().toInt());
    ImlecNormal();
    // The cursor and the notice are put back before the result is examined, so an error message
    // doesn't open under a busy cursor.
    m_uyari->hide();
    if (!s.hata.isEmpty())
        ui::messageBox(QStringLiteral("Öğrenci yaşları yazılamadı: ") + s.hata +
                           QStringLiteral("\nHiçbir öğrencinin yaşı ve numarası değiştirilmedi."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Reloads the workplace box from scratch, so it can be called again without doubling the entries.
// The school-dates switch decides both the contents and the first selection.
void sigortaliste_toplu::isletmeyi_yukle()
{
    const bool okul = kurumAyarlari().gSgkIsletmeOkul != 0;
    m_isletme->clear();
    try {
        m_isletme->addItems(PrimListesiIsletmeleri(okul, oturum().gOkulAdi));
    } catch (const std::exception&) {
        // An unreadable workplace table leaves the list with what it has.
    }
    // QComboBox selects the first entry by itself when items are added to an empty box, so the
    // selection is set afterwards. In school-dates mode the school stays chosen; otherwise -1
    // leaves nothing chosen and currentText() empty until the user picks a workplace.
    m_isletme->setCurrentIndex(okul ? 0 : -1);
}

// Copies the session's working month and the school's details into the window, replacing whatever
// was typed in the year and month fields.
void sigortaliste_toplu::sabit_yukle()
{
    const DonemAyTablosu& t = donemAyTablosu();
    const OturumBilgisi& o = oturum();
    const KurumAyarlari& k = kurumAyarlari();
    // A working month outside the month table is shown as itself, never as the month that
    // holds its position.
    const qint16 ay = static_cast<qint16>(o.gIslemAyi);
    const bool tabloda = AyTablodaVarMi(o.gIslemYili, ay);
    // The stored position is used as an index only when the table holds the working month.
    // Otherwise 0 is a mere placeholder that nothing below reads: for 2024 and month 3 outside the
    // table, the year is 2024, the name is AyAdi(3) and the label gets the note that the month is
    // missing.
    const int sira = tabloda ? o.gIslemAySirasi : 0;
    const int yil = tabloda ? t.gYilKodu[sira] : o.gIslemYili;
    const QString ayAdi = tabloda ? t.gAyAdi[sira] : AyAdi(ay);
    m_secilenAy->setText(QString::number(yil) + u'/' + ayAdi
                         + (tabloda ? QString() : QStringLiteral(" (ay tablosunda yok)")));
    m_yil->setText(QString::number(yil));
    // The field gets the month's code and not its position in the table, because yas_hesapla and
    // sigorta_prim_goster read it back as the month.
    m_ay->setText(QString::number(tabloda ? t.gAyKodu[sira] : ay));
    m_bilgi->setText(1, 2, QString::number(yil));
    m_bilgi->setText(2, 2, ayAdi);
    m_bilgi->setText(3, 2, k.gMudurAdi);
    m_bilgi->setText(4, 2, o.gOkulAdi);
    m_bilgi->setText(5, 2, k.gOkulAdres1);
    m_bilgi->setText(6, 2, k.gOkulAdres2);
    m_bilgi->setText(8, 2, TireliSicilNo(k.gKurumNumarasi));
}

// Builds the list for the chosen workplace and month and shows it. The wage position is looked up
// first, since without a daily wage no premium can be worked out.
void sigortaliste_toplu::sigorta_prim_goster()
{
    // The daily wage is the working month's own: a month outside the table has none.
    const std::optional<qint16> sira =
        AsgariUcretSirasiGerekli(oturum().gIslemYili, static_cast<qint16>(oturum().gIslemAyi));
    // Leaving before the grid is cleared keeps the previous list on screen.
    if (!sira)
        return;
    ImlecBekle();
    // Old rows go before the build starts, and the failure branch clears m_satirlar too, so after
    // an error the grid and the stored rows are both empty.
    m_liste->setMaxRows(0);
    PrimListesiIstegi istek;
    istek.isletme = m_isletme->currentText();
    istek.okulTarihleri = kurumAyarlari().gSgkIsletmeOkul != 0;
    istek.yil = m_yil->text().trimmed().toInt();
    istek.ay = m_ay->text().trimmed().toInt();
    istek.gunlukUcret = donemAyTablosu().gAsgariUcretGunluk[*sira];
    // The rates are read again for every build, so a changed setting counts from the next listing.
    // Reading them inside the try reports a failure there in the same way as a failed listing.
    try {
        istek.oranlar = PrimOranlariniOku();
        m_satirlar = SigortaPrimListesiHazirla(istek);
    } catch (const std::exception& hata) {
        m_satirlar.clear();
        // Each way out after ImlecBekle has to restore the cursor, so this early return does it as
        // well.
        ImlecNormal();
        ui::messageBox(QStringLiteral("Öğrenci listesi hazırlanamadı.\n") + QString::fromUtf8(hata.what()),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
        return;
    }
    listeyiDoldur();
    ImlecNormal();
}

// Writes m_satirlar to the grid, cell k - 1 of the list into column k. Everything is stored as
// text, the amounts in the form TutarMetni gives them.
void sigortaliste_toplu::listeyiDoldur()
{
    m_liste->setMaxRows(static_cast<int>(m_satirlar.size()));
    int satir = 0;
    for (const PrimListesiSatiri& s : m_satirlar) {
        ++satir;
        const QStringList hucreler{s.numara, s.sgkNo, s.adi, s.soyadi, s.yasi, s.girisTarihi,
                                   QString::number(s.sgkGunu), QString::number(s.izinGunu),
                                   QString::number(s.raporGunu), s.kesinti, TutarMetni(s.primeEsas),
                                   s.cikisTarihi, QString::number(s.meslekPrimi), QString::number(s.saglikPrimi)};
        for (int k = 1; k <= hucreler.size(); ++k)
            m_liste->setText(satir, k, hucreler.at(k - 1));
    }
}

// The result of the dialog is not looked at: however it is closed, the fields are set again from
// the session and the age step runs. The student list is not rebuilt here, so its rows stay until
// the next press of the show button.
void sigortaliste_toplu::AySec()
{
    FrmAySecimi secim(this);
    secim.exec();
    sabit_yukle();
    yas_hesapla();
}

void sigortaliste_toplu::ListeAl()
{
    // The print follows the grid as it stands, sorted or not.
    QList<PrimListesiSatiri> satirlar;
    // Only the five fields that the report's fetchData prints are filled; the others keep their
    // defaults. The line number is not taken from the grid either, since the report counts the
    // rows itself.
    for (int satir = 1; satir <= m_liste->maxRows(); ++satir) {
        PrimListesiSatiri s;
        s.adi = m_liste->text(satir, 3);
        s.soyadi = m_liste->text(satir, 4);
        s.sgkNo = m_liste->text(satir, 2);
        s.sgkGunu = m_liste->text(satir, 7).toInt();
        // The amount is text in the grid and is parsed with the application's default locale,
        // which must use a decimal comma for "666,75" to come back as 666.75. Text it can't read
        // becomes 0.
        s.primeEsas = QLocale().toDouble(m_liste->text(satir, 11));
        satirlar.append(s);
    }
    const OnayBasliklari& b = onayBasliklari();
    try {
        Act_IsyeriSigortaPrimListesi isleyici(satirlar);
        // The headings must be set before the preview, because reportStart copies them into the
        // report. The last one joins rows 1 and 2 of the information grid, so 2024 and MART give
        // "2024 / MART".
        isleyici.bilgidose(b.gBaslik[1], b.gBaslik[2], b.gBaslik[3], m_isletme->currentText(), oturum().gOkulAdi,
                           TireliSicilNo(kurumAyarlari().gKurumNumarasi),
                           m_bilgi->text(1, 2).trimmed() + QStringLiteral(" / ") + m_bilgi->text(2, 2).trimmed());
        // The report receives a pointer to isleyici, so the handler is declared first and outlives
        // it.
        report::Report rapor(SgkRaporDuzeni(QStringLiteral("Act_IsyeriSigortaPrimListesi")), &isleyici);
        RaporuOnizle(rapor, &isleyici, Act_IsyeriSigortaPrimListesi::disaAktarmaAdi(), this);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    }
}

// Opens the student window beside this one with show(), without waiting for it. No pointer to it
// is kept, so WA_DeleteOnClose is what frees it. When PencereOlustur gives null, nothing opens.
void sigortaliste_toplu::OgrenciSec()
{
    if (QWidget* pencere = PencereOlustur(QStringLiteral("ogrenci_Listesi_Formu_yedek"), this)) {
        pencere->setAttribute(Qt::WA_DeleteOnClose);
        pencere->show();
    }
}

// Pairs with the VeritabaniAc of the constructor. Esc and the title bar's close button arrive here
// through QDialog too, so a new way of closing the window should also go through reject().
void sigortaliste_toplu::reject()
{
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
