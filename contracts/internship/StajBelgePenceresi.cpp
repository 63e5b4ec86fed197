// The internship letter, check and evaluation windows.
#include "contracts/internship/StajBelgePenceresi.h"

#include "contracts/internship/StajBelgeRaporlari.h"
#include "core/documents/BelgeIzgaralari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"
#include "settings/workplaces/IsletmeKayit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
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
constexpr int kBaslikSiniri = 10;
const QString kRaporKlasoru = QStringLiteral("contracts");

} // namespace

// One class serves four documents, and m_belge decides the inputs, the columns and the report. It
// is set in the initialiser list because kur() already reads it. The criteria grid exists only for
// the evaluation document, so the stored criteria are loaded only when kur() has made it.
StajBelgePenceresi::StajBelgePenceresi(StajBelgesi belge, QWidget* parent)
    : BelgePenceresi(StajBelgesiBilgisi(belge).pencereAdi, parent), m_belge(belge)
{
    kur();
    ac();
    ISLETME_YUKLE();
    if (m_kriterler)
        kriterleriYukle();
}

QLineEdit* StajBelgePenceresi::kutu(const char* ad, const QString& metin)
{
    auto* k = new QLineEdit(metin, this);
    k->setObjectName(QString::fromLatin1(ad));
    ui::setMinimumChars(k, 12);
    return k;
}

// Creates just the inputs of the current document. ListeAl has the same four cases and must read
// only what its own case creates here; m_tarih is the one input that all four have.
QWidget* StajBelgePenceresi::girdiler()
{
    auto* kutular = new QGroupBox(this);
    kutular->setObjectName(QStringLiteral("FRA_GIRDILER"));
    auto* form = new QFormLayout(kutular);
    switch (m_belge) {
    case StajBelgesi::Mektup:
        m_tarih = tarihKutusu(QStringLiteral("Spr_Date"));
        // The same member and object name hold days in this letter and hours in the StajSonu
        // document; the row's label tells the clerk which is meant.
        m_sure = kutu("Spr_Saat");
        m_sayi = kutu("Spr_Sayi");
        m_baslama = kutu("Spr_Bas_Tarih");
        m_bitis = kutu("Spr_Bit_Tarih");
        form->addRow(QStringLiteral("Tarih"), m_tarih);
        form->addRow(QStringLiteral("Staj Süresi (Gün)"), m_sure);
        form->addRow(QStringLiteral("Sayı"), m_sayi);
        form->addRow(QStringLiteral("Staj Başlama Tarihi"), m_baslama);
        form->addRow(QStringLiteral("Staj Bitiş Tarihi"), m_bitis);
        break;
    case StajBelgesi::Kontrol:
        m_tarih = tarihKutusu(QStringLiteral("TXT_LISTE_TARIHI"));
        form->addRow(QStringLiteral("Liste Tarihi"), m_tarih);
        break;
    case StajBelgesi::Degerlendirme: {
        m_tarih = tarihKutusu(QStringLiteral("TXT_LISTE_TARIHI"));
        form->addRow(QStringLiteral("Liste Tarihi"), m_tarih);
        // Radio buttons exclude each other among those with the same parent. Two separate group
        // boxes therefore let the half-year and the list type be chosen independently.
        auto* yariyil = new QGroupBox(QStringLiteral("Yarıyıl"), kutular);
        yariyil->setObjectName(QStringLiteral("FRA_YARIYIL"));
        m_yariyil1 = new QRadioButton(QStringLiteral("1.Yarıyıl"), yariyil);
        m_yariyil1->setObjectName(QStringLiteral("OPT_YARIYIL_0"));
        // One button is checked from the start, so there is always a valid half-year. ListeAl asks
        // only this button and takes 2 when it is off, which is why the second needs no member.
        m_yariyil1->setChecked(true);
        auto* yariyil2 = new QRadioButton(QStringLiteral("2.Yarıyıl"), yariyil);
        yariyil2->setObjectName(QStringLiteral("OPT_YARIYIL_1"));
        auto* yd = new QHBoxLayout(yariyil);
        yd->addWidget(m_yariyil1);
        yd->addWidget(yariyil2);
        auto* tip = new QGroupBox(QStringLiteral("Liste Tipi"), kutular);
        tip->setObjectName(QStringLiteral("FRA_LISTE_TIPI"));
        auto* duz = new QRadioButton(QStringLiteral("Değerlendirme Belgesi"), tip);
        duz->setObjectName(QStringLiteral("OPT_LISTE_TIPI_0"));
        duz->setChecked(true);
        // Only this button of the pair is kept, since ListeAl just needs to know whether the skill
        // mark form was chosen.
        m_beceriNotu = new QRadioButton(QStringLiteral("Değerlendirme Belgesi (Beceri Notu)"), tip);
        m_beceriNotu->setObjectName(QStringLiteral("OPT_LISTE_TIPI_1"));
        auto* td = new QVBoxLayout(tip);
        td->addWidget(duz);
        td->addWidget(m_beceriNotu);
        form->addRow(yariyil);
        form->addRow(tip);
        break;
    }
    case StajBelgesi::StajSonu:
        m_tarih = tarihKutusu(QStringLiteral("Spr_Date"));
        m_sure = kutu("Spr_Saat");
        form->addRow(QStringLiteral("Tarih"), m_tarih);
        form->addRow(QStringLiteral("Staj Süresi (Saat)"), m_sure);
        break;
    }
    return kutular;
}

// Builds the window for the document in m_belge. The inputs box and the criteria grid have to
// exist before the tab order at the end, which walks through both.
void StajBelgePenceresi::kur()
{
    const StajBelgesiTanimi& tanim = StajBelgesiBilgisi(m_belge);
    const bool degerlendirme = m_belge == StajBelgesi::Degerlendirme;
    QLabel* baslik = baslikEtiketi(tanim.baslik);
    baslik->setObjectName(QStringLiteral("Label1"));

    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("Spr_Isletme"),
                                  {QString(), QStringLiteral("İŞLETME ADI")}, {3, 40});
    auto* isletmeResimleri = new IsaretResimCifti(*m_isletmeler, QStringLiteral("picSelect1"),
                                                  QStringLiteral("picDeselect1"), this);

    QList<double> genislikler;
    // Picks a width for each extra column from its head: 2 for an empty head, 8 for exactly
    // "cinsiyet", 14 when it contains "Tarihi", and 26 for the rest. The comparison is
    // case-sensitive, so "Cinsiyet" would get 26. One width is added per head, which keeps both
    // lists equally long.
    for (const QString& b : tanim.ekBasliklar)
        genislikler << (b.isEmpty()                            ? 2
                        : b == QStringLiteral("cinsiyet")      ? 8
                        : b.contains(QStringLiteral("Tarihi")) ? 14
                                                               : 26);
    m_ogrenciler =
        OgrenciIzgarasi(this, QStringLiteral("Spr_Ogrenci"), tanim.ekBasliklar, genislikler);
    if (degerlendirme)
        m_ogrenciler->setText(0, ogrenci_sutunu::Numara, QStringLiteral("ÖĞR. NO"));
    m_ogrenciler->setText(0, staj_sutunu::Tc, QStringLiteral("T.C. Kimlik No"));
    m_ogrenciler->setColWidth(staj_sutunu::Tc, 13);
    // Documents without this column hide it instead of leaving it out, so the column numbers are
    // the same for all four reports.
    m_ogrenciler->setColHidden(staj_sutunu::Tc, !tanim.tcSutunu);
    // A row added with Enter is typed in by hand.
    for (int sutun = 2; sutun <= m_ogrenciler->maxCols(); ++sutun)
        m_ogrenciler->setColumnType(sutun, grid::CellType::Text);
    BaslikSiralamasiKur(*m_ogrenciler, kBaslikSiniri);
    EnterIleSatirEklensin(*m_ogrenciler);
    m_ogrenciResimleri = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect"),
                                              QStringLiteral("picDeselect"), this);

    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(goster, &QPushButton::clicked, this, &StajBelgePenceresi::OgrenciGoster);
    connect(listeAl, &QPushButton::clicked, this, &StajBelgePenceresi::ListeAl);

    m_ayrilan = ayrilanSecenegi(degerlendirme ? QStringLiteral("Ayrılan Öğrenciler de çıksın")
                                              : QStringLiteral("Ayrılan Öğrenciler de çıksın."));

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    siralama->setObjectName(QStringLiteral("FRA_SIRALAMA"));
    m_isletmeBazinda = new QCheckBox(QStringLiteral("İşletme Bazında"), siralama);
    m_isletmeBazinda->setObjectName(QStringLiteral("isletbaz"));
    // The ids in this group are grid column numbers, not positions 0 to 3.
    m_siralama = new QButtonGroup(this);
    m_siralama->setExclusive(true);
    const QStringList secenekler =
        degerlendirme ? QStringList{QStringLiteral("No"), QStringLiteral("Ad"),
                                    QStringLiteral("Soyad"), QStringLiteral("Alan/Dal")}
                      : QStringList{QStringLiteral("No'ya göre"), QStringLiteral("Ad'a göre"),
                                    QStringLiteral("Soyad'a göre"), QStringLiteral("Bölüm'e göre")};
    // The entries must stand in the same order as the captions above: number, first name, surname,
    // field. Reordering only one of the lists would make a button sort by the wrong column.
    const int sutunlar[] = {ogrenci_sutunu::Numara, ogrenci_sutunu::Adi, ogrenci_sutunu::Soyadi,
                            ogrenci_sutunu::AlanDal};
    auto* siraDuzeni = new QGridLayout(siralama);
    for (int i = 0; i < 4; ++i) {
        auto* op = new QRadioButton(secenekler.at(i), siralama);
        op->setObjectName(QStringLiteral("op%1").arg(i + 1));
        // With the column as its id, a click can go straight to spread_sort without any lookup.
        m_siralama->addButton(op, sutunlar[i]);
        // Lays the four buttons out two by two: the fourth, i = 3, goes to row 1, column 1. The
        // workplace box then fills row 2 across both columns.
        siraDuzeni->addWidget(op, i / 2, i % 2);
    }
    siraDuzeni->addWidget(m_isletmeBazinda, 2, 0, 1, 2);
    connect(m_siralama, &QButtonGroup::idClicked, this, &StajBelgePenceresi::spread_sort);
    // Changing the workplace option repeats the current sort under the new rule. No order is
    // checked at the start, and checkedId() is then -1, so the rows keep their order until a
    // button is chosen.
    connect(m_isletmeBazinda, &QCheckBox::toggled, this, [this] {
        if (m_siralama->checkedId() > 0)
            spread_sort(m_siralama->checkedId());
    });

    // Left: the workplaces; middle: inputs and options; right: the criteria.
    auto* sol = new QVBoxLayout;
    sol->addWidget(m_isletmeler, 1);
    auto* isletmeAlti = new QHBoxLayout;
    isletmeAlti->addWidget(isletmeResimleri);
    isletmeAlti->addStretch();
    isletmeAlti->addWidget(goster);
    sol->addLayout(isletmeAlti);

    QWidget* girdiKutusu = girdiler();
    auto* orta = new QVBoxLayout;
    orta->addWidget(girdiKutusu);
    orta->addWidget(m_ayrilan);
    orta->addWidget(siralama);
    orta->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 3);
    ust->addLayout(orta, 2);
    // m_kriterler is created only here; elsewhere in the class a test of this pointer stands for
    // the question whether this is the evaluation document.
    if (degerlendirme) {
        m_kriterler = SutunluListeIzgarasi(this, QStringLiteral("SPR_DEGERLENDIRMA"),
                                           {QStringLiteral("Değerlendirme Belgesi (Beceri Notu)")},
                                           {46}, false);
        m_kriterler->setMaxRows(kBeceriSatirSayisi);
        m_kriterler->setColumnType(1, grid::CellType::Text);
        const QStringList varsayilan = VarsayilanBeceriKriterleri();
        // The defaults go in first. The constructor then loads the stored criteria over them, so
        // they remain only when nothing could be read.
        for (int r = 1; r <= kBeceriSatirSayisi; ++r)
            m_kriterler->setText(r, 1, varsayilan.at(r - 1));
        ust->addWidget(m_kriterler, 3);
    }

    auto* alt = new QHBoxLayout;
    alt->addWidget(m_ogrenciResimleri);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(alt);
    resize(degerlendirme ? 1240 : 1080, 720);

    // Tab walks the form: workplaces, the inputs, the options, the criteria, the students.
    QList<QWidget*> sira{m_isletmeler, goster};
    // The search goes into nested widgets too, so it reaches the radio buttons inside the
    // half-year and list type boxes. The focus test leaves out labels and group boxes, which Tab
    // does not stop at.
    for (QWidget* k : girdiKutusu->findChildren<QWidget*>())
        if (k->focusPolicy() & Qt::TabFocus)
            sira << k;
    sira << m_ayrilan;
    for (QAbstractButton* op : m_siralama->buttons())
        sira << op;
    sira << m_isletmeBazinda;
    if (m_kriterler)
        sira << m_kriterler;
    sira << m_ogrenciler << listeAl << cikis;
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira.at(i - 1), sira.at(i));
}

void StajBelgePenceresi::ISLETME_YUKLE()
{
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
}

// Replaces the whole list with the students of the ticked workplaces. Rows the clerk added with
// Enter, along with any typed changes, are dropped as well.
void StajBelgePenceresi::OgrenciGoster()
{
    ui::BusyCursor bekle;
    m_ogrenciler->setMaxRows(0);
    // Workplaces are identified by the name in column 2, which ISLETME_YUKLE filled from
    // IsletmeAdlari.
    const QStringList isletmeler = IsaretliAnahtarlar(*m_isletmeler, 2);
    oku([&] {
        StajOgrencileriniOku(m_belge, isletmeler, m_ayrilan->isChecked(),
                             [&](const QStringList& h) { SatirEkle(*m_ogrenciler, h); });
    });
    m_ogrenciResimleri->eslestir(QString());
}

// Takes a column number, which is also the id of the order button. StajSiraSutunlari turns it,
// together with the workplace option, into the columns to sort by.
void StajBelgePenceresi::spread_sort(int sutun)
{
    IzgarayiSirala(*m_ogrenciler, StajSiraSutunlari(sutun, m_isletmeBazinda->isChecked()));
}

void StajBelgePenceresi::BeceriKriterleriniKaydet()
{
    // The other documents have no criteria, so the call does nothing there. This lets
    // cikisAdimlari call it without asking which document is open.
    if (!m_kriterler)
        return;
    QList<QStringList> satirlar;
    for (int r = 1; r <= m_kriterler->maxRows(); ++r) {
        // A criterion the clerk has emptied becomes a single space, in the grid as well as in what
        // is written. Only the first kBeceriSatirSayisi rows are treated this way; any rows after
        // them are stored as they stand.
        if (r <= kBeceriSatirSayisi && m_kriterler->text(r, 1).trimmed().isEmpty())
            m_kriterler->setText(r, 1, QStringLiteral(" "));
        QStringList hucreler;
        for (int c = 1; c <= m_kriterler->maxCols(); ++c)
            hucreler << m_kriterler->text(r, c);
        satirlar << hucreler;
    }
    // A failed write is only reported. The caller goes on, so the list still prints from the grid
    // and the window's exit steps are not stopped by it.
    if (!BeceriKriterleriniYaz(satirlar))
        ui::messageBox(QStringLiteral("Değerlendirme ölçütleri kaydedilemedi:\n") + BeceriDosyasi(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void StajBelgePenceresi::kriterleriYukle()
{
    const std::optional<QList<QStringList>> satirlar = BeceriKriterleriniOku();
    // With nothing to read, the defaults set in kur() stay in the grid.
    if (!satirlar)
        return;
    // value() gives an empty result for a missing row or cell instead of failing. If three rows
    // were stored, r = 4 asks for index 3, gets an empty text and blanks that row; its default
    // does not come back.
    for (int r = 1; r <= kBeceriSatirSayisi; ++r)
        m_kriterler->setText(r, 1, satirlar->value(r - 1).value(0));
}

// Each case makes the handler of its report as a local and previews it before the case ends, which
// is why the cases have their own braces. The handlers get the student grid itself, so typed
// corrections and rows added by hand are in what they read.
void StajBelgePenceresi::ListeAl()
{
    const grid::SpreadGrid& g = *m_ogrenciler;
    switch (m_belge) {
    case StajBelgesi::Mektup: {
        AR_S_STAJMEKTUBU isleyici(g, {m_tarih->text(), m_sure->text(), m_sayi->text(),
                                      m_baslama->text(), m_bitis->text()});
        BelgeyiOnizle(kRaporKlasoru, AR_S_STAJMEKTUBU::raporAdi(), isleyici,
                      AR_S_STAJMEKTUBU::raporAdi(), this);
        break;
    }
    case StajBelgesi::Kontrol: {
        AR_S_STAJ isleyici(g, m_tarih->text());
        BelgeyiOnizle(kRaporKlasoru, AR_S_STAJ::raporAdi(), isleyici, AR_S_STAJ::raporAdi(), this);
        break;
    }
    case StajBelgesi::Degerlendirme: {
        // Saved before the list type is looked at, so changed criteria are kept even when the
        // plain form without them is printed.
        BeceriKriterleriniKaydet();
        if (!m_beceriNotu->isChecked()) {
            AR_S_STAJDEG isleyici(g, m_tarih->text());
            BelgeyiOnizle(kRaporKlasoru, AR_S_STAJDEG::raporAdi(), isleyici,
                          AR_S_STAJDEG::raporAdi(), this);
            break;
        }
        // Read after the save above, so an emptied criterion is already a single space when it
        // reaches the report.
        QStringList kriterler;
        for (int r = 1; r <= kBeceriSatirSayisi; ++r)
            kriterler << m_kriterler->text(r, 1);
        // The half-year is passed as a number: 1 while the first button is checked, otherwise 2.
        AR_S_STAJDEG_BECERI isleyici(g, m_tarih->text(), m_yariyil1->isChecked() ? 1 : 2,
                                     kriterler);
        BelgeyiOnizle(kRaporKlasoru, AR_S_STAJDEG_BECERI::raporAdi(), isleyici,
                      AR_S_STAJDEG_BECERI::raporAdi(), this);
        break;
    }
    case StajBelgesi::StajSonu: {
        AR_S_STAJSONU1 isleyici(g, m_tarih->text(), m_sure->text());
        BelgeyiOnizle(kRaporKlasoru, AR_S_STAJSONU1::raporAdi(), isleyici,
                      AR_S_STAJSONU1::raporAdi(), this);
        break;
    }
    }
}

void StajBelgePenceresi::cikisAdimlari()
{
    // Criteria changed without printing a list would otherwise be lost when the window is left.
    BeceriKriterleriniKaydet();
}

} // namespace nuvri
