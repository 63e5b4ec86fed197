// The weekly duty form window.
#include "coordination/dutyforms/koordinator_ogretmen_haftalik_cizelgesi.h"

#include "coordination/dutyforms/GorevFormuDenetimleri.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

// Runs a window with two stacked pages: teachers and a date range on the first, the prepared form
// lines on the second. The widgets hold the user's input and m_liste holds the data, and oku() is
// the one route from the first to the second, so both actions call it before they work.
// LISTE_HAZIRLA() then has m_liste build v1 and listeyiGoster() draws it; Yazdir() hands the same
// list to the mail or preview code. Grid row r stands for vector element r-1 throughout, so rows
// must stay in vector order.
koordinator_ogretmen_haftalik_cizelgesi::koordinator_ogretmen_haftalik_cizelgesi(QWidget* parent)
    : CizelgePenceresi(QStringLiteral("koordinator_ogretmen_haftalik_cizelgesi"),
                       QStringLiteral("Koordinator Öğretmenlerin Haftalık Görev Formu"), parent),
      m_liste(ogrenciDb())
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Koordinatör Öğretmenlerin Haftalık Görev Formu"));
    m_cerceveler = new QStackedWidget(this);

    // --- FRA_OGRETMEN ---
    auto* ogretmen = new QWidget(m_cerceveler);
    ogretmen->setObjectName(QStringLiteral("FRA_OGRETMEN"));
    m_ogretmenler = GorevFormuOgretmenIzgarasi(ogretmen, QStringLiteral("SPR_OGRETMEN"));
    IsaretCifti isaret(ogretmen, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"), m_ogretmenler);
    isaret.kaldirmaOnde();
    // Both pickers start from the dates already in m_liste; later edits stay in the widgets until
    // oku() copies them back.
    m_tarih1 = TarihSecici(ogretmen, QStringLiteral("Tarih1"), m_liste.Tarih1);
    m_tarih2 = TarihSecici(ogretmen, QStringLiteral("Tarih2"), m_liste.Tarih2);
    QPushButton* hazirla = DugmeOlustur(ogretmen, QStringLiteral("HAZIRLA"), QStringLiteral("CMD_HAZIRLA"));
    connect(hazirla, &QPushButton::clicked, this, &koordinator_ogretmen_haftalik_cizelgesi::LISTE_HAZIRLA);
    QPushButton* cikisD = cikisDugmesi(QStringLiteral("CMD_CIKIS"));
    cikisD->setText(QStringLiteral("ÇIKIŞ (Esc)"));
    auto* ol = new QVBoxLayout(ogretmen);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(isaret.widget(), 0, Qt::AlignLeft);
    ol->addWidget(m_ogretmenler, 1);
    auto* oalt = new QHBoxLayout;
    oalt->addWidget(new QLabel(QStringLiteral(" Başlangıç Tarihi"), ogretmen));
    oalt->addWidget(m_tarih1);
    oalt->addWidget(new QLabel(QStringLiteral(" Bitiş Tarihi"), ogretmen));
    oalt->addWidget(m_tarih2);
    oalt->addStretch();
    oalt->addWidget(hazirla);
    oalt->addWidget(cikisD);
    ol->addLayout(oalt);

    // --- FRA_LISTE ---
    auto* liste = new QWidget(m_cerceveler);
    liste->setObjectName(QStringLiteral("FRA_LISTE"));
    // These 13 columns must keep the order in which listeyiGoster() fills its cells. The last
    // three have no heading and a width of 1: they take the teacher's name, surname and the
    // barcode.
    m_satirlar = CizelgeIzgarasi(
        liste, QStringLiteral("v1"),
        {QString(), QStringLiteral("Koordinatör Öğretmen Adı"), QStringLiteral("Soyadı"),
         QStringLiteral("Gittiği İşletme"), QStringLiteral("Adresi"), QStringLiteral("Gittiği Tarih"),
         QStringLiteral("Gittiği Saat"), QStringLiteral("Döndüğü Saat"), QStringLiteral("Eğitim Sorumlusu"),
         QStringLiteral("Öğrenci Ad Soyad"), QString(), QString(), QString()},
        {2, 14, 12, 22, 24, 11, 8, 8, 16, 20, 1, 1, 1});
    m_barkod = GorevKutusu(liste, QStringLiteral("chkBarkod"), QStringLiteral("Barkod Bilgisi Listelerde Çıksın "));
    m_donem = new QLineEdit(liste);
    m_donem->setObjectName(QStringLiteral("wdonem"));
    // Only the starting text comes from the settings. An edit goes into m_liste.secenekler through
    // oku() and is not written back to the settings here.
    m_yardimci = new QLineEdit(kurumAyarlari().gKoordMudur, liste);
    m_yardimci->setObjectName(QStringLiteral("wkoord_yardimci"));
    QPushButton* devam = DugmeOlustur(liste, QStringLiteral("LİSTE AL"), QStringLiteral("devam"));
    QPushButton* eposta = DugmeOlustur(liste, QStringLiteral("E-POSTA GÖNDER"), QStringLiteral("CMD_EPOSTA_GONDER"));
    QPushButton* kapat = DugmeOlustur(liste, QStringLiteral("KAPAT"), QStringLiteral("CMD_KAPAT"));
    connect(devam, &QPushButton::clicked, this, [this] { Yazdir(false); });
    connect(eposta, &QPushButton::clicked, this, [this] { Yazdir(true); });
    // KAPAT only turns back to the teacher page; the window stays open and m_liste keeps its
    // prepared lines.
    connect(kapat, &QPushButton::clicked, this, [this] { m_cerceveler->setCurrentIndex(0); });
    auto* ll = new QVBoxLayout(liste);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(m_satirlar, 1);
    auto* lalt = new QHBoxLayout;
    lalt->addWidget(m_barkod);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral(" Dönem"), m_donem);
    form->addRow(QStringLiteral(" Koordinatör Md. Yard."), m_yardimci);
    lalt->addLayout(form);
    lalt->addStretch();
    lalt->addWidget(devam);
    lalt->addWidget(eposta);
    lalt->addWidget(kapat);
    ll->addLayout(lalt);

    // The order of these two calls fixes the page numbers: 0 is the teacher page and 1 the list
    // page, as the setCurrentIndex() calls expect.
    m_cerceveler->addWidget(ogretmen);
    m_cerceveler->addWidget(liste);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addWidget(m_cerceveler, 1);
    resize(1180, 660);

    // A database error is reported and swallowed here, so the window still opens, with whatever
    // teachers were loaded before the failure.
    try {
        m_liste.OgretmenleriYukle();
    } catch (const db::Error& hata) {
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("Form_Load"), true);
    }
    CizelgeSatirlari satirlar;
    for (const GorevFormuOgretmeni& o : m_liste.ogretmenler)
        satirlar << GorevFormuOgretmenHucreleri(o);
    IzgarayaYaz(*m_ogretmenler, satirlar);
}

// Copies ticks, dates and options from the widgets into m_liste. Ticks are matched by position
// alone: row 1 sets element 0, row 3 sets element 2. Sorting the grid without the vector would
// therefore tick the wrong teachers.
void koordinator_ogretmen_haftalik_cizelgesi::oku()
{
    // The loop stops at the shorter of grid and vector, so spare grid rows never index past the
    // end of ogretmenler.
    for (int r = 1; r <= m_ogretmenler->maxRows() && r <= static_cast<int>(m_liste.ogretmenler.size()); ++r)
        m_liste.ogretmenler[static_cast<size_t>(r - 1)].isaretli = m_ogretmenler->isChecked(r, 1);
    m_liste.Tarih1 = m_tarih1->date();
    m_liste.Tarih2 = m_tarih2->date();
    m_liste.secenekler.barkod = m_barkod->isChecked();
    m_liste.secenekler.donem = m_donem->text();
    m_liste.secenekler.yardimci = m_yardimci->text();
}

// Redraws the list grid from m_liste.v1 and brings the list page to the front, so callers need not
// switch pages themselves.
void koordinator_ogretmen_haftalik_cizelgesi::listeyiGoster()
{
    CizelgeSatirlari satirlar;
    for (const HaftalikFormSatiri& s : m_liste.v1)
        satirlar << QStringList{IsaretMetni(s.isaretli), s.ad, s.soyad, s.isletme, s.adres, s.tarih, s.gidis, s.donus,
                                s.egitimSorumlusu, s.ogrenci, s.ogretmenAdi, s.ogretmenSoyadi, s.barkod};
    IzgarayaYaz(*m_satirlar, satirlar);
    m_cerceveler->setCurrentIndex(1);
}

// Reads the widgets first, because m_liste works from its own copy of the ticks and dates. After a
// database error the list page is still shown, with what v1 holds at that point.
void koordinator_ogretmen_haftalik_cizelgesi::LISTE_HAZIRLA()
{
    oku();
    try {
        // Declared inside the try block, so it is destroyed before the catch handler opens its
        // message.
        ui::BusyCursor bekle;
        m_liste.LISTE_HAZIRLA();
    } catch (const db::Error& hata) {
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("LISTE_HAZIRLA"), true);
    }
    listeyiGoster();
}

// Prints or mails the lines already in v1. The preview path does not prepare them again, so new
// ticks or dates need another LISTE_HAZIRLA() run, while barcode, term and deputy are read afresh
// by oku().
void koordinator_ogretmen_haftalik_cizelgesi::Yazdir(bool eposta)
{
    oku();
    try {
        if (eposta) {
            GorevFormuPostaSonucu sonuc;
            {
                // The inner block ends the busy cursor before the mail window opens and waits for
                // the user.
                ui::BusyCursor bekle;
                sonuc = HaftalikGorevPdfleriniYaz(m_liste);
            }
            // The PDF step is given the whole m_liste, so the grid is drawn again from v1 to match
            // it before the mail window appears.
            listeyiGoster();
            GorevFormuPostalariniGoster(this, sonuc);
        } else {
            HaftalikGorevIsleyici isleyici(m_liste.v1, m_liste.secenekler, ogrenciDb());
            CizelgeOnizle(HaftalikGorevDuzenAdi(), isleyici, QStringLiteral("HAFTALIK_GOREV_FORMU"), this);
        }
    } catch (const db::Error& hata) {
        GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("GorevSatirlariniEkle"), true);
    } catch (const report::LayoutError& hata) {
        // Layout errors have their own type and message, apart from the database errors above.
        RaporDuzeniHatasiGoster(hata.text());
    }
}

}  // namespace nuvri
