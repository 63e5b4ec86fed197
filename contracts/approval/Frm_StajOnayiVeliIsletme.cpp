// The parent and workplace approval documents window.
#include "contracts/approval/Frm_StajOnayiVeliIsletme.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/PencereAraclari.h"
#include "core/report/BelgeMetinleri.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// A heading click sorts the columns before this one.
constexpr int kBaslikSiniri = 8;

// A frame of exclusive options named <ad>_0, <ad>_1 ...; the first one given is selected.
QGroupBox* secenekCercevesi(QWidget* ust, const QString& baslik, const QString& ad,
                            const QStringList& secenekler, int secili,
                            QList<QRadioButton*>& dugmeler)
{
    auto* cerceve = new QGroupBox(baslik, ust);
    // The caller's name starts with a four-character prefix, which mid(4) drops: "OPT_LISTE_TIPI"
    // gives a frame named "FRA_LISTE_TIPI".
    cerceve->setObjectName(QStringLiteral("FRA_") + ad.mid(4));
    auto* duzen = new QVBoxLayout(cerceve);
    for (int i = 0; i < secenekler.size(); ++i) {
        auto* d = new QRadioButton(secenekler.at(i), cerceve);
        // All buttons share the frame as parent, and that is what makes Qt keep them exclusive
        // within this group and independent of the other groups.
        d->setObjectName(ad + QLatin1Char('_') + QString::number(i));
        d->setChecked(i == secili);
        duzen->addWidget(d);
        // The buttons are appended in the order of the texts, so callers can pick them by the same
        // index.
        dugmeler << d;
    }
    return cerceve;
}

} // namespace

// kur has to run first: SINIFLARI_LISTELE writes into m_siniflar, which is null until kur has
// created the grid.
Frm_StajOnayiVeliIsletme::Frm_StajOnayiVeliIsletme(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_StajOnayiVeliIsletme"), parent)
{
    kur();
    ac();
    SINIFLARI_LISTELE();
}

// Builds the controls, wires the buttons, then lays everything out and sets the tab order. It
// reads no data itself.
void Frm_StajOnayiVeliIsletme::kur()
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("VELİ VE İŞLETME STAJ ONAY BELGELERİ"));

    // Column 1 is the tick, 2 the class and 3 its level. OnaySiniflari returns its cells in this
    // order, and OGRENCI_GOSTER and the sort read columns 2 and 3 by number, so a change here must
    // be made in all of them.
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("SPR_SINIF"),
                                {QString(), QStringLiteral("SINIFI"), QStringLiteral("SEVİYE")},
                                {3, 12, 8});
    auto* sinifResimleri = new IsaretResimCifti(*m_siniflar, QStringLiteral("picSelect"),
                                                QStringLiteral("picDeselect"), this);

    m_ogrenciler = IsaretIzgarasi(this, QStringLiteral("SPR_OGRENCI"), OnaySutunBasliklari(),
                                  {3, 10, 24, 15, 7, 26, 28, 30, 30, 30, 22, 22});
    // The columns after Dal are hidden but still filled: BASKI_LISTESI_OLUSTUR copies them into
    // the print list, and the documents take telephones, dates and the level from them.
    for (int sutun = onay_sutunu::Dal + 1; sutun <= onay_sutunu::Son; ++sutun)
        m_ogrenciler->setColHidden(sutun, true);
    // Compared as text, number 10 would come before 9.
    m_ogrenciler->setColumnSortsAsNumber(onay_sutunu::Numara, true);
    // Starts at 2 so that the tick column keeps its own cell type.
    for (int sutun = 2; sutun <= onay_sutunu::Son; ++sutun)
        m_ogrenciler->setColumnType(sutun, grid::CellType::Text);
    BaslikSiralamasiKur(*m_ogrenciler, kBaslikSiniri);
    EnterIleSatirEklensin(*m_ogrenciler);
    auto* ogrenciResimleri = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect1"),
                                                  QStringLiteral("picDeselect1"), this);

    QList<QRadioButton*> belge, kagit, tur, kaynak;
    QGroupBox* belgeCercevesi = secenekCercevesi(
        this, QStringLiteral("Belge"), QStringLiteral("OPT_ONAY_BELGE_TIPI"),
        {QStringLiteral("Veli İzin Belgesi"), QStringLiteral("İşletme Kabul Belgesi")}, 0, belge);
    // Index 2 is preselected, so two to a page is the paper unless the user changes it.
    QGroupBox* kagitCercevesi = secenekCercevesi(
        this, QStringLiteral("Liste Tipi"), QStringLiteral("OPT_LISTE_TIPI"),
        {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("Sayfada 2 Tane Çıksın")}, 2,
        kagit);
    QGroupBox* turCercevesi = secenekCercevesi(
        this, QStringLiteral("Staj Tipi"), QStringLiteral("OPT_STAJ_TIPI"),
        {QStringLiteral("Mesleki Eğitim Stajı"), QStringLiteral("Yaz Stajı")}, 0, tur);
    QGroupBox* tarihCercevesi = secenekCercevesi(
        this, QStringLiteral("STAJ TARİHLERİ"), QStringLiteral("OPT_STAJ_TARIHI"),
        {QStringLiteral("Öğrenciden Al"), QStringLiteral("Ekrandan Al")}, 0, kaynak);
    // Only the buttons that are queried later are kept. Where a group has two options, the second
    // one is simply the first being unchecked.
    m_veliIzni = belge.at(0);
    m_a4 = kagit.at(0);
    m_a5 = kagit.at(1);
    m_ikiTane = kagit.at(2);
    m_mesleki = tur.at(0);
    m_ogrenciden = kaynak.at(0);

    // The two dates of "Ekrandan Al": a text that is no date is put right or cleared when the
    // box is left.
    auto* tarihler = new QGridLayout;
    // The number i serves both as the suffix of the object name and as the row in the small date
    // grid.
    const auto stajTarihi = [&](int i, const QString& etiket) {
        auto* k = new QLineEdit(this);
        k->setObjectName(QStringLiteral("TXT_STAJ_TARIHI_%1").arg(i));
        ui::setMinimumChars(k, 10);
        // An empty box is accepted, since a missing date is printed as dots, and a valid date is
        // left as typed. The handler captures k by value because the locals of stajTarihi are gone
        // by the time it runs.
        connect(k, &QLineEdit::editingFinished, k, [k] {
            if (!k->text().trimmed().isEmpty() && !TarihOku(k->text()).isValid())
                k->setText(TarihDuzenle(k->text()));
        });
        auto* l = new QLabel(etiket, this);
        l->setBuddy(k);
        tarihler->addWidget(l, i, 0);
        tarihler->addWidget(k, i, 1);
        return k;
    };
    m_baslama = stajTarihi(0, QStringLiteral("Başlama"));
    m_bitis = stajTarihi(1, QStringLiteral("Bitiş"));
    // secenekCercevesi gives its frame a QVBoxLayout, so the cast succeeds. Another layout type
    // there would make it return null here.
    qobject_cast<QVBoxLayout*>(tarihCercevesi->layout())->addLayout(tarihler);

    m_listeTarihi = new QDateEdit(QDate::currentDate(), this);
    m_listeTarihi->setObjectName(QStringLiteral("TXT_LISTE_TARIHI"));
    m_listeTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_listeTarihi->setCalendarPopup(true);
    auto* listeTarihiEtiketi = new QLabel(QStringLiteral("ListeTarihi"), this);
    listeTarihiEtiketi->setBuddy(m_listeTarihi);
    auto* covidNotu = new QLabel(QStringLiteral("Covid-19 Listeleri sadece A4 boyutundadır."), this);
    covidNotu->setObjectName(QStringLiteral("LBL_COVID_NOTU"));

    QPushButton* goster = dugme(QStringLiteral("CMD_GOSTER"), QStringLiteral("&Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("Command5"), QStringLiteral("Liste Al"));
    QPushButton* covid = dugme(QStringLiteral("CMD_COVID"), QStringLiteral("COVİD_19 YAZDIR"));
    QPushButton* covidTek = dugme(QStringLiteral("CMD_COVID1"),
                                  QStringLiteral("COVİD_19 YAZDIR (Veli İşletme Tek Sayfada)"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &Frm_StajOnayiVeliIsletme::OGRENCI_GOSTER);
    connect(listeAl, &QPushButton::clicked, this, &Frm_StajOnayiVeliIsletme::ListeAl);
    connect(covid, &QPushButton::clicked, this, &Frm_StajOnayiVeliIsletme::CovidYazdir);
    connect(covidTek, &QPushButton::clicked, this, &Frm_StajOnayiVeliIsletme::CovidTekSayfaYazdir);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    auto* sinifAlti = new QHBoxLayout;
    sinifAlti->addWidget(sinifResimleri);
    sinifAlti->addStretch();
    sinifAlti->addWidget(goster);
    sol->addLayout(sinifAlti);

    auto* secenekler = new QGridLayout;
    secenekler->addWidget(belgeCercevesi, 0, 0);
    secenekler->addWidget(kagitCercevesi, 0, 1);
    secenekler->addWidget(turCercevesi, 1, 0);
    secenekler->addWidget(tarihCercevesi, 1, 1);
    auto* listeTarihiSirasi = new QHBoxLayout;
    listeTarihiSirasi->addWidget(listeTarihiEtiketi);
    listeTarihiSirasi->addWidget(m_listeTarihi);
    listeTarihiSirasi->addStretch();
    auto* sag = new QVBoxLayout;
    sag->addLayout(secenekler);
    sag->addLayout(listeTarihiSirasi);
    sag->addWidget(covidNotu);
    sag->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 1);
    ust->addLayout(sag, 2);

    auto* alt = new QHBoxLayout;
    alt->addWidget(ogrenciResimleri);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(covid);
    alt->addWidget(covidTek);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(alt);
    PencereBoyutu(this, 1200, 760);

    // The tab order is spelled out because the widgets are not created in the order in which the
    // user works through them: classes, options, students, then printing.
    QList<QWidget*> sira{m_siniflar, goster};
    for (const QList<QRadioButton*>& grup : {belge, kagit, tur, kaynak})
        for (QRadioButton* d : grup)
            sira << d;
    sira << m_baslama << m_bitis << m_listeTarihi << m_ogrenciler << listeAl << covid << covidTek
         << cikis;
    // setTabOrder links one pair at a time, so the loop starts at 1 and joins each widget to the
    // one before it.
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira.at(i - 1), sira.at(i));
}

// Refilling drops the ticks, because every row comes back with "0" in its tick cell.
void Frm_StajOnayiVeliIsletme::SINIFLARI_LISTELE()
{
    m_siniflar->setMaxRows(0);
    oku([&] {
        for (const QStringList& satir : OnaySiniflari())
            SatirEkle(*m_siniflar, satir);
    });
    // The rows arrive in the order OgrenciSiniflari gives them, so the level order has to be made
    // here, after the last row is in.
    IzgarayiSirala(*m_siniflar, {3, 2});
}

// Reads each ticked class on its own and appends its students, so the list follows the class grid
// from top to bottom. Student ticks are lost on each call, and with no class ticked the grid ends
// up empty.
void Frm_StajOnayiVeliIsletme::OGRENCI_GOSTER()
{
    ui::BusyCursor bekle;
    m_ogrenciler->setMaxRows(0);
    oku([&] {
        // The level is passed along with the class because it becomes the last cell of each
        // student's row, from which the Covid headings are chosen.
        for (int satir : IsaretliSatirlar(*m_siniflar))
            OnaySinifOgrencileriniOku(m_siniflar->text(satir, 2), m_siniflar->text(satir, 3),
                                      [&](const QStringList& h) { SatirEkle(*m_ogrenciler, h); });
    });
}

// Takes a snapshot by value, so changes in the window after this call do not reach a handler that
// already holds the options.
OnaySecenekleri Frm_StajOnayiVeliIsletme::secenekler() const
{
    OnaySecenekleri s;
    // When neither A4 nor A5 is checked, the remaining option of the group is two to a page.
    s.kagit = m_a4->isChecked()   ? OnayKagidi::A4
              : m_a5->isChecked() ? OnayKagidi::A5
                                  : OnayKagidi::IkiTane;
    s.meslekiEgitim = m_mesleki->isChecked();
    s.ogrenciden = m_ogrenciden->isChecked();
    // The texts go over as typed; stajTarihleri trims them when it uses them.
    s.baslama = m_baslama->text();
    s.bitis = m_bitis->text();
    s.listeTarihi = m_listeTarihi->date().toString(QStringLiteral("dd.MM.yyyy"));
    return s;
}

// Replaces m_liste as a whole and must run before yazdir, which hands that list to the handler.
void Frm_StajOnayiVeliIsletme::BASKI_LISTESI_OLUSTUR(bool ikiKopya, bool kapanisSatiri)
{
    QList<QStringList> secilenler;
    for (int satir : IsaretliSatirlar(*m_ogrenciler, IsaretOkuma::Kirpilmis)) {
        QStringList hucreler;
        // Grid columns count from 1 and list cells from 0: column 1 lands at index 0. The helper
        // hucre undoes this shift by subtracting 1.
        for (int sutun = 1; sutun <= onay_sutunu::Son; ++sutun)
            hucreler << m_ogrenciler->text(satir, sutun);
        secilenler << hucreler;
    }
    m_liste = OnayBaskiListesi(secilenler, ikiKopya, kapanisSatiri);
}

// With no student ticked the wording check is skipped but the preview still opens. The ticks are
// read with the same mode as in BASKI_LISTESI_OLUSTUR, so both agree on which rows count.
void Frm_StajOnayiVeliIsletme::yazdir(OnayDuzeni duzen)
{
    // With students to print, their documents' wording is checked first.
    if (!IsaretliSatirlar(*m_ogrenciler, IsaretOkuma::Kirpilmis).isEmpty()
        && !BelgeMetinleriniDenetle(QStringLiteral("contracts"), {OnayDuzeniAdi(duzen)}))
        return;
    OnayBelgesiIsleyicisi isleyici(duzen, m_liste, secenekler());
    BelgeyiOnizle(QStringLiteral("contracts"), OnayDuzeniAdi(duzen), isleyici,
                  OnayDisaAktarmaAdi(duzen), this);
}

// The closing row is asked for only with two to a page, where fetchData takes two rows at a time
// and would otherwise end before showing the last student of an odd number. A5 prints one copy and
// needs none.
void Frm_StajOnayiVeliIsletme::ListeAl()
{
    BASKI_LISTESI_OLUSTUR(false, m_ikiTane->isChecked());
    yazdir(ListeAlDuzeni(m_veliIzni->isChecked(), secenekler().kagit));
}

// The paper option has no influence on which layout is chosen here.
void Frm_StajOnayiVeliIsletme::CovidYazdir()
{
    // The Covid documents print one list row per page: no closing row.
    BASKI_LISTESI_OLUSTUR(false, false);
    yazdir(m_veliIzni->isChecked() ? OnayDuzeni::VeliIzinCovid : OnayDuzeni::IsletmeKabulCovid);
}

// Passing true puts each student into the list twice in a row. This layout takes one row per page,
// so a student's two pages follow each other.
void Frm_StajOnayiVeliIsletme::CovidTekSayfaYazdir()
{
    BASKI_LISTESI_OLUSTUR(true, false);
    yazdir(OnayDuzeni::TekSayfaCovid);
}

void Frm_StajOnayiVeliIsletme::okumaHatasi(const db::Error& hata)
{
    GenelHataMesaji2(hata.primaryCode(), hata.message(),
                     QStringLiteral("Frm_StajOnayiVeliIsletme"), true);
}

} // namespace nuvri
