// The contract printing window.
#include "contracts/contract/sozlesme.h"

#include "contracts/contract/SozlesmeBaskisi.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/report/BelgeMetinleri.h"
#include "core/settings/KurumAyarlari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// A heading click sorts the columns before this one.
constexpr int kBaslikSiniri = 8;

} // namespace

// Headings and widths are matched by position, and columns count from 1, so the tick is column 1.
// The report handlers read this grid by column number: 2 for the student, 9 for the workplace, 13
// for the parent. Adding, removing or moving a heading therefore shifts what is printed and has to
// be followed in those handlers.
grid::SpreadGrid* SozlesmeOgrenciIzgarasi(QWidget* ust)
{
    grid::SpreadGrid* g = IsaretIzgarasi(
        ust, QStringLiteral("v1"),
        {QStringLiteral("SEÇ"), QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ADI"),
         QStringLiteral("SOYADI"), QStringLiteral("YAŞ"), QStringLiteral("SINIFI"), QString(),
         QStringLiteral("ALANI/DALI"), QStringLiteral("İŞYERİ ADI"), QStringLiteral("Açıklama"),
         QStringLiteral("Öğrenciye Ödenecek Ücret"), QStringLiteral("Yazıyla"),
         QStringLiteral("Veli Adı soyadı"), QStringLiteral("İBAN NO")},
        {4, 10, 14, 14, 4, 7, 2, 24, 28, 12, 12, 40, 22, 28});
    // The column without a heading still holds its place. Dropping it instead of hiding it would
    // move the workplace from 9 to 8 and the parent from 13 to 12.
    g->setColHidden(7, true);
    // Numbers sort by value, so 95 comes before 110; compared as text, 110 would come first.
    g->setColumnSortsAsNumber(2, true);
    // A row added with Enter is typed in by hand, so every column but the tick takes text.
    for (int sutun = 2; sutun <= g->maxCols(); ++sutun)
        g->setColumnType(sutun, grid::CellType::Text);
    return g;
}

// kur() has to run first because the later lines use the widgets it creates. Only the class grid
// is filled here; the student grid waits for OGRENCI_GOSTER.
sozlesme::sozlesme(QWidget* parent) : BelgePenceresi(QStringLiteral("sozlesme"), parent)
{
    kur();
    ac();
    // The text is read once here and written back by ListeAl and cikisAdimlari, so edits live only
    // in the box between those points.
    m_sosyalHaklar->setPlainText(SosyalHaklariOku());
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(); });
}

// Creates the widgets, then lays them out, then chains the Tab key. The order inside matters: both
// grids must exist before the tick buttons that take them by reference, and m_listeAl before the
// date boxes that are handed its pointer.
void sozlesme::kur()
{
    QLabel* baslik = baslikEtiketi(
        QStringLiteral("İşletmelerde Meslek Eğitimi Gören Mesleki ve Teknik Eğitim Okul/Kurum "
                       "Öğrencilerine ait Sözleşme"),
        1.15);

    m_siniflar = IsaretIzgarasi(this, QStringLiteral("v2"),
                                {QStringLiteral("SEÇ"), QStringLiteral("SINIFI")}, {4, 10});
    m_ogrenciler = SozlesmeOgrenciIzgarasi(this);
    // With the limit at 8, heading clicks sort columns up to 7; the field, workplace, wage, parent
    // and IBAN columns stay out of it.
    BaslikSiralamasiKur(*m_ogrenciler, kBaslikSiniri);
    EnterIleSatirEklensin(*m_ogrenciler);

    QPushButton* sinifIsaret = isaretDugmesi(*m_siniflar, QStringLiteral("Command6"),
                                             QStringLiteral("Tümü İş&aretli"),
                                             TumuIsaretliMetinleri());
    QPushButton* ogrenciIsaret = isaretDugmesi(*m_ogrenciler, QStringLiteral("Command4"),
                                               QStringLiteral("&Tümü İşaretli"),
                                               OgrenciIsaretMetinleri());
    QPushButton* goster = dugme(QStringLiteral("Command7"), QStringLiteral("&Göster"));
    m_listeAl = dugme(QStringLiteral("Command5"), QStringLiteral("Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &sozlesme::OGRENCI_GOSTER);
    connect(m_listeAl, &QPushButton::clicked, this, &sozlesme::ListeAl);

    m_listeTarihi = tarihKutusu(QStringLiteral("TXT_LISTE_TARIHI"));
    m_sozlesmeTarihi = tarihKutusu(QStringLiteral("TXT_SOZLESME_TARIHI"));
    // The button pointer is passed by value, so m_listeAl must already be created at this point,
    // otherwise the date box would receive null.
    TarihKutusuEnter(m_listeTarihi, m_listeAl, TarihEnter::YalnizGecersizde);
    TarihKutusuEnter(m_sozlesmeTarihi, m_listeAl, TarihEnter::YalnizGecersizde);
    // The percentage is read only when OGRENCI_GOSTER runs. Changing it later leaves the wages
    // already in the grid as they are until the students are listed again.
    m_yuzde = new QLineEdit(QStringLiteral("30"), this);
    m_yuzde->setObjectName(QStringLiteral("txt_yuzde"));
    ui::setMinimumChars(m_yuzde);

    auto* kutular = new QGridLayout;
    kutular->addWidget(new QLabel(QStringLiteral(" Liste Tarihi"), this), 0, 0);
    kutular->addWidget(m_listeTarihi, 0, 1);
    kutular->addWidget(new QLabel(QStringLiteral(" Sözleşme Tarihi"), this), 1, 0);
    kutular->addWidget(m_sozlesmeTarihi, 1, 1);
    kutular->addWidget(new QLabel(QStringLiteral(" Asgari Ücretin % Kaçı :"), this), 2, 0);
    kutular->addWidget(m_yuzde, 2, 1, Qt::AlignLeft);

    // Which sides and which back form.
    auto* yuzler = new QGroupBox(this);
    yuzler->setObjectName(QStringLiteral("Frame2"));
    // Radio buttons with the same parent exclude one another in Qt. Giving each set its own group
    // box as parent is what allows one choice of sides and, independently, one choice of back
    // form.
    m_onVeArka = new QRadioButton(QStringLiteral("Ön Yüz ve Arka Yüz"), yuzler);
    m_onVeArka->setObjectName(QStringLiteral("Opt_1"));
    m_onVeArka->setChecked(true);
    m_on = new QRadioButton(QStringLiteral("Ön Yüz"), yuzler);
    m_on->setObjectName(QStringLiteral("Opt_2"));
    m_arka = new QRadioButton(QStringLiteral("Arka Yüz"), yuzler);
    m_arka->setObjectName(QStringLiteral("Opt_3"));
    auto* yuzDuzeni = new QVBoxLayout(yuzler);
    yuzDuzeni->addWidget(m_onVeArka);
    yuzDuzeni->addWidget(m_on);
    yuzDuzeni->addWidget(m_arka);

    auto* bicimler = new QGroupBox(this);
    bicimler->setObjectName(QStringLiteral("Frame3"));
    m_cokSayfa = new QRadioButton(QStringLiteral("Arka Yüz 8 Sayfa (9 Punto)"), bicimler);
    m_cokSayfa->setObjectName(QStringLiteral("Opt_CokSayfa"));
    // One button starts checked in each box, and a click can only move the choice, so secenekler()
    // never meets a box with nothing chosen.
    m_cokSayfa->setChecked(true);
    m_tekSayfa = new QRadioButton(QStringLiteral("Arka Yüz Tek Sayfa"), bicimler);
    m_tekSayfa->setObjectName(QStringLiteral("Opt_TekSayfa"));
    auto* not6 = new QLabel(
        QStringLiteral("Arka Yüz Tek Sayfa Sözleşmede, Yeni Eklenen MADDE 25 Yoktur. "), bicimler);
    not6->setObjectName(QStringLiteral("Label6"));
    not6->setWordWrap(true);
    auto* bicimDuzeni = new QVBoxLayout(bicimler);
    bicimDuzeni->addWidget(m_cokSayfa);
    bicimDuzeni->addWidget(m_tekSayfa);
    bicimDuzeni->addWidget(not6);

    m_bosSayfa = new QCheckBox(QStringLiteral("Her Öğrenciden Sonra Boş Sayfa Çıksın"), this);
    m_bosSayfa->setObjectName(QStringLiteral("CHK_BOS_SAYFA"));

    auto* haklar = new QLabel(
        QStringLiteral("İşletme Tarafından Öğrenciye Verilecek Sosyal Haklar"), this);
    m_sosyalHaklar = new QPlainTextEdit(this);
    m_sosyalHaklar->setObjectName(QStringLiteral("txtSosyalHaklar"));
    // Tab leaves the box instead of typing a tab character; without this the tab chain set below
    // would stop here.
    m_sosyalHaklar->setTabChangesFocus(true);
    // Room for about four lines plus 12 pixels for the frame and margins: a line spacing of 16
    // gives 4 * 16 + 12 = 76.
    m_sosyalHaklar->setMaximumHeight(fontMetrics().lineSpacing() * 4 + 12);
    haklar->setBuddy(m_sosyalHaklar);

    m_gosterge = baskiGostergesi(QStringLiteral("LİSTE ÇEKİLİYOR"), QStringLiteral("FRA_YAZDIR"));
    auto* ogrenciEtiketi = new QLabel(QStringLiteral("ÖĞRENCİ"), m_gosterge.cerceve);
    // Index 1 puts the label second in the frame. The cast result is used directly, so the frame
    // from baskiGostergesi must keep a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(m_gosterge.cerceve->layout())->insertWidget(1, ogrenciEtiketi);

    // Left: the classes; right: dates, options and the social rights.
    auto* solSutun = new QVBoxLayout;
    solSutun->addWidget(m_siniflar, 1);
    auto* sinifDugmeleri = new QHBoxLayout;
    sinifDugmeleri->addWidget(sinifIsaret);
    sinifDugmeleri->addWidget(goster);
    solSutun->addLayout(sinifDugmeleri);

    auto* secenekSirasi = new QHBoxLayout;
    secenekSirasi->addLayout(kutular);
    secenekSirasi->addWidget(yuzler);
    secenekSirasi->addWidget(bicimler, 1);
    auto* sagSutun = new QVBoxLayout;
    sagSutun->addLayout(secenekSirasi);
    sagSutun->addWidget(m_bosSayfa);
    sagSutun->addWidget(haklar);
    sagSutun->addWidget(m_sosyalHaklar);
    sagSutun->addWidget(m_gosterge.cerceve);
    sagSutun->addStretch();

    auto* ustSira = new QHBoxLayout;
    ustSira->addLayout(solSutun, 1);
    ustSira->addLayout(sagSutun, 4);

    auto* altSira = new QHBoxLayout;
    altSira->addWidget(ogrenciIsaret);
    altSira->addStretch();
    altSira->addWidget(m_listeAl);
    altSira->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ustSira, 3);
    duzen->addWidget(m_ogrenciler, 5);
    duzen->addLayout(altSira);

    // Each call starts from the widget where the previous one ended, so a new control has to be
    // inserted by splitting a pair. Each radio set enters the chain through its first button.
    setTabOrder(m_siniflar, sinifIsaret);
    setTabOrder(sinifIsaret, goster);
    setTabOrder(goster, m_listeTarihi);
    setTabOrder(m_listeTarihi, m_sozlesmeTarihi);
    setTabOrder(m_sozlesmeTarihi, m_yuzde);
    setTabOrder(m_yuzde, m_onVeArka);
    setTabOrder(m_onVeArka, m_cokSayfa);
    setTabOrder(m_cokSayfa, m_bosSayfa);
    setTabOrder(m_bosSayfa, m_sosyalHaklar);
    setTabOrder(m_sosyalHaklar, m_ogrenciler);
    setTabOrder(m_ogrenciler, ogrenciIsaret);
    setTabOrder(ogrenciIsaret, m_listeAl);
    setTabOrder(m_listeAl, cikis);

    PencereBoyutu(this, 1180, 740);
}

// Turns the widgets into plain values, so printing does not depend on the controls themselves.
SozlesmeSecenekleri sozlesme::secenekler() const
{
    SozlesmeSecenekleri s;
    // Front only is tested first, then back only; whatever remains means both sides, which is why
    // m_onVeArka is not read.
    s.yuz = m_on->isChecked()     ? SozlesmeYuzu::On
            : m_arka->isChecked() ? SozlesmeYuzu::Arka
                                  : SozlesmeYuzu::OnVeArka;
    s.arka = m_tekSayfa->isChecked() ? ArkaYuzBicimi::TekSayfa : ArkaYuzBicimi::AltiSayfa;
    s.bosSayfa = m_bosSayfa->isChecked();
    // The summer form is not a choice in this window: any nonzero gSgkTescilTuru selects it, read
    // afresh at each call.
    s.yazStaji = kurumAyarlari().gSgkTescilTuru != 0;
    return s;
}

// Lists the students of the ticked classes, ordered by class and then number. The minimum wage is
// fetched once for the list date and shared by all rows, so a changed date needs a new listing
// too.
void sozlesme::OGRENCI_GOSTER()
{
    OgrenciSorgusu sorgu;
    sorgu.seviyeler = {{QStringLiteral("ogr_sinif"), IsaretliAnahtarlar(*m_siniflar, 2)}};
    sorgu.siralama = QStringLiteral("ogr_sinif, Ogr_Numarasi");
    const double asgariUcret = SozlesmeAsgariUcreti(m_listeTarihi->text());
    const QString yuzde = m_yuzde->text();
    // The row function captures locals by reference, so it must be used before this method returns
    // and not be stored.
    ogrencileriListele(
        *m_ogrenciler, sorgu,
        [&](const db::Recordset& rs) { return SozlesmeOgrenciHucreleri(rs, asgariUcret, yuzde); },
        true);
}

// A failed write only warns and names the file. Callers carry on, so neither printing nor leaving
// is held up by it.
void sozlesme::sosyalHaklariKaydet()
{
    if (!SosyalHaklariYaz(m_sosyalHaklar->toPlainText()))
        ui::messageBox(QStringLiteral("Sosyal haklar metni kaydedilemedi:\n") +
                           SosyalHaklarDosyasi(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// The text is stored before the ticks are checked, so pressing the button with no student ticked
// still saves it and then stops.
void sozlesme::ListeAl()
{
    sosyalHaklariKaydet();
    if (IsaretliSatirlar(*m_ogrenciler).isEmpty())
        return;
    // Dates and options are taken at this moment. The object comes before the text check because
    // its duzenler() says which layouts that check must cover.
    SozlesmeBaskisi baski(*m_ogrenciler,
                          {m_listeTarihi->text(), m_sozlesmeTarihi->text(), secenekler()});
    if (!BelgeMetinleriniDenetle(QStringLiteral("contracts"), baski.duzenler()))
        return;
    try {
        // Page building is split into a step for the shared pages and one that takes a grid row
        // and adds that student's pages. Both use baski by reference, which outlives the call.
        IsaretliSatirlaraBas(
            *m_ogrenciler, 2, [&] { baski.ortakSayfalariHazirla(); },
            [&](int satir, report::Collector& toplayici) {
                baski.ogrenciSayfalariniEkle(satir, toplayici);
            },
            m_gosterge, this);
    } catch (const report::LayoutError& hata) {
        // A layout that cannot be loaded and a database failure get different messages; either one
        // ends the run.
        RaporDuzeniHatasiGoster(hata.text());
    } catch (const db::Error& hata) {
        okumaHatasi(hata);
    }
}

// Leaving saves the social rights as well, so text edited without printing is kept.
void sozlesme::cikisAdimlari()
{
    sosyalHaklariKaydet();
}

void sozlesme::okumaHatasi(const db::Error& hata)
{
    GenelHataMesaji2(hata.primaryCode(), hata.message(), QStringLiteral("sozlesme"), true);
}

} // namespace nuvri
