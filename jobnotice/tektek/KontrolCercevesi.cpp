/*
 * Checks a list of students against SGK's query page and shows the outcome in a grid that can be
 * printed. The owning window calls Ac to set the kind and clear the grid, then Baslat with its
 * rows, and Yazdir for the printout. The start and print buttons only emit signals, because the
 * rows, the browser and the kind belong to the window. The grid is the one place where results are
 * kept: Baslat writes them there and Yazdir reads them back.
 */
#include "jobnotice/tektek/KontrolCercevesi.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/RaporOnizleme.h"
#include "jobnotice/bulk/BildirimRaporlari.h"
#include "jobnotice/sgk/GomuluSorgu.h"
#include "jobnotice/tektek/SgkSayfaAdimlari.h"
#include "platform/browser/WebBrowser.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace nuvri::tektek {

namespace {

// Grid columns count from 1. Baslat also uses 8, 9 and 10 directly for the date and the document,
// so moving a column means changing those numbers and the headings too.
constexpr int kSutunSayisi = 10;
constexpr int kAdSutunu = 2;
constexpr int kTcSutunu = 7;

const QColor kBeyaz(255, 255, 255);
const QColor kSiyah(0, 0, 0);
// Red and green repeat the colours of the two legend labels, which the constructor sets as
// rgb(255,0,0) and rgb(0,255,0); change them together or the legend no longer explains the grid.
const QColor kKirmizi(255, 0, 0);
const QColor kYesil(0, 255, 0);

}  // namespace

// Closing is wired straight to hide(), as it needs nothing from the window, and hiding leaves the
// results in the grid until the next Ac.
KontrolCercevesi::KontrolCercevesi(QWidget* parent, const QString& ad, const QString& kapatMetni)
    : QGroupBox(QStringLiteral("Kontrol İşlemi"), parent)
{
    setObjectName(ad);
    auto* duzen = new QGridLayout(this);
    m_izgara = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"),
                                    {QStringLiteral("Numara"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                                     QStringLiteral("Sınıf"), QStringLiteral("Alanı"), QStringLiteral("Dalı"),
                                     QStringLiteral("T.C.Kimlik No"), QStringLiteral("İşe Giriş Tarihi"),
                                     QStringLiteral("Evrak Tarihi"), QStringLiteral("Evrak Sayısı")},
                                    {8, 14, 14, 8, 14, 14, 13, 14, 12, 14});
    duzen->addWidget(m_izgara, 0, 0, 1, 6);
    m_aciklama1 = new QLabel(this);
    m_aciklama1->setObjectName(QStringLiteral("LBL_ACIKLAMA1"));
    m_aciklama1->setStyleSheet(QStringLiteral("background: rgb(0,255,0); color: black; padding: 2px"));
    m_aciklama2 = new QLabel(this);
    m_aciklama2->setObjectName(QStringLiteral("LBL_ACIKLAMA2"));
    m_aciklama2->setStyleSheet(QStringLiteral("background: rgb(255,0,0); color: white; padding: 2px"));
    m_islemOlmayan = new QCheckBox(QStringLiteral("Listede İşlemi Gerçekleşmeyenler Çıksın"), this);
    m_islemOlmayan->setObjectName(QStringLiteral("CHK_ISLEM_OLMAYAN"));
    m_islemOlan = new QCheckBox(QStringLiteral("Listede İşlemi Gerçekleşenler Çıksın"), this);
    m_islemOlan->setObjectName(QStringLiteral("CHK_ISLEM_OLAN"));
    QPushButton* baslat = DugmeOlustur(this, QStringLiteral("Kontrol İşlemini Başlat"), QStringLiteral("CMD_BASLAT"));
    QPushButton* liste = DugmeOlustur(this, QStringLiteral("Yazdır"), QStringLiteral("CMD_LISTE"));
    QPushButton* kapat = DugmeOlustur(this, kapatMetni, QStringLiteral("Command4"));
    duzen->addWidget(m_aciklama1, 1, 0);
    duzen->addWidget(m_aciklama2, 1, 1);
    duzen->addWidget(m_islemOlmayan, 1, 2);
    duzen->addWidget(m_islemOlan, 1, 3);
    duzen->addWidget(baslat, 2, 0);
    duzen->addWidget(liste, 2, 1);
    duzen->addWidget(kapat, 2, 5);
    connect(baslat, &QPushButton::clicked, this, &KontrolCercevesi::baslatIstendi);
    connect(liste, &QPushButton::clicked, this, &KontrolCercevesi::yazdirIstendi);
    connect(kapat, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

// Row 0 is the heading row, so the eighth heading follows the kind. Emptying the grid drops the
// results of an earlier check, which could belong to the other kind.
void KontrolCercevesi::Ac(bool giris)
{
    m_aciklama1->setText(giris ? QStringLiteral("Giriş Kaydı Var") : QStringLiteral("Çıkış Kaydı Var"));
    m_aciklama2->setText(giris ? QStringLiteral("Giriş Kaydı Yok") : QStringLiteral("Çıkış Kaydı Yok"));
    m_izgara->setText(0, 8, giris ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi"));
    m_izgara->setMaxRows(0);
    show();
    raise();
}

// Fills the whole grid first and then asks row by row, so the list is visible while the check
// runs. A break leaves the remaining rows white: white means not asked, red means asked and not
// found.
void KontrolCercevesi::Baslat(browser::WebBrowser& web, bool giris, const QList<QStringList>& satirlar,
                              const std::function<bool()>& girisSayfasiAc, int satirSiniri)
{
    const int n = static_cast<int>(satirlar.size());
    m_izgara->setMaxRows(n);
    for (int r = 1; r <= n; ++r)
        for (int k = 1; k <= kSutunSayisi; ++k) {
            // Grid rows and columns start at 1, the lists at 0. value() gives an empty text for a
            // missing cell, so a row with fewer than ten cells is shown with blanks; at() would
            // not allow that.
            m_izgara->setText(r, k, satirlar.at(r - 1).value(k - 1));
            // Colours are reset along with the text, otherwise green and red from the previous run
            // would stay on rows not asked yet.
            m_izgara->setCellBackColor(r, k, kBeyaz);
            m_izgara->setCellForeColor(r, k, kSiyah);
        }
    web.ClearCache();
    for (int r = 1; r <= n; ++r) {
        const QString tc = m_izgara->text(r, kTcSutunu).trimmed();
        m_izgara->goToCell(r, kTcSutunu);
        // The login page is opened again before each query, not just once for the list.
        if (!girisSayfasiAc())
            break;
        const std::optional<QString> metin = sigortakiti::SorguSayfasiniKaydet(web, giris, tc);
        if (!metin) {
            SgkBaglantiHatasiGoster();
            break;
        }
        // A limit above 0 from the caller wins; with the default 0 the limit for the kind comes
        // from CevapSatirSiniri.
        const KontrolSonucu sonuc =
            KontrolSonucunuOku(*metin, satirSiniri > 0 ? satirSiniri : sigortakiti::CevapSatirSiniri(giris));
        m_izgara->setCellBackColor(r, kAdSutunu, sonuc.kayitVar ? kYesil : kKirmizi);
        m_izgara->setCellForeColor(r, kAdSutunu, sonuc.kayitVar ? kSiyah : kBeyaz);
        // The date arrives in column 8 from the window's list and is replaced only when SGK's line
        // could be read. A red row, or a green one whose line was not readable, therefore still
        // shows the list's own date.
        if (sonuc.kayitVar && sonuc.okundu) {
            m_izgara->setText(r, 8, sonuc.tarih);
            m_izgara->setText(r, 9, sonuc.evrakTarihi);
            m_izgara->setText(r, 10, sonuc.evrakSayisi);
        }
        // Loading a page can bring the browser to the front, so the frame is lifted above it again
        // after each student.
        raise();
    }
}

// The shared kind is set before the list handler is built, since the list reads it from there.
// Rows are taken from the grid as they stand, so a check that broke off can be printed too.
void KontrolCercevesi::Yazdir(const QString& islemTuru)
{
    gGirisCikisKontrolTuru() = islemTuru;
    QList<QStringList> satirlar;
    for (int r = 1; r <= m_izgara->maxRows(); ++r) {
        QStringList hucreler;
        for (int k = 1; k <= kSutunSayisi; ++k)
            hucreler << m_izgara->text(r, k);
        satirlar << hucreler;
    }
    try {
        // Both filters are plain booleans, first the students with a record, then those without;
        // swapping them would compile and reverse the selection.
        Act_GirisCikisKontrolListesi isleyici(satirlar, m_islemOlan->isChecked(), m_islemOlmayan->isChecked());
        report::Report rapor(BildirimRaporDuzeni(Act_GirisCikisKontrolListesi::duzenAdi()), &isleyici);
        RaporuOnizle(rapor, &isleyici, Act_GirisCikisKontrolListesi::disaAktarmaAdi(), window());
    } catch (const report::LayoutError& hata) {
        RaporDuzeniHatasiGoster(hata.text());
    }
}

}  // namespace nuvri::tektek
