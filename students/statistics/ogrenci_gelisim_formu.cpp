// Form 15, the development table: the window and its layout.
#include "students/statistics/ogrenci_gelisim_formu.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/GridHelpers.h"
#include "core/report/BosListe.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// The set is taken by value and moved in, so the handler holds its own copy for the whole run. No
// page exists until reportStart works them out.
Act_Ogrenci_Gelisim::Act_Ogrenci_Gelisim(GelisimGrubu grup, bool koordinatorOnayi)
    : m_grup(std::move(grup)), m_onay(koordinatorOnayi)
{
}

void Act_Ogrenci_Gelisim::reportStart(report::Report& rapor)
{
    // The counts of works and students decide how many pages the set needs. The index goes back to
    // 0 with them, so a second run of the same handler begins at the first page again.
    m_sayfalar = GelisimSayfalari(static_cast<int>(m_grup.calismalar.size()),
                                  static_cast<int>(m_grup.ogrenciler.size()));
    m_sonraki = 0;
    BelgeAlaniYaz(rapor, QStringLiteral("fldYil"), oturum().gDersYili);
    BelgeAlaniYaz(rapor, QStringLiteral("fldIsletme"), m_grup.isletme);
    BelgeAlaniYaz(rapor, QStringLiteral("fldOkul"), RaporOkulAdi());
    BelgeAlaniYaz(rapor, QStringLiteral("fldAlani"), m_grup.alan);
    BelgeAlaniYaz(rapor, QStringLiteral("fldAltBolum"), m_grup.dal);
    BelgeAlaniYaz(rapor, QStringLiteral("fldSinifi"), QString());
    BelgeAlaniYaz(rapor, QStringLiteral("fldMudur"), kurumAyarlari().gMudurAdi);
    // Label and name are shown or hidden together. A layout that lacks one of the two controls
    // still prints, because a null lookup is skipped.
    for (const char* ad : {"LblKoordinator", "fldKoordinator"})
        if (report::Control* c = rapor.control(QString::fromLatin1(ad)))
            c->setVisible(m_onay);
    // The name is emptied as well as hidden when no approval is wanted, so it does not depend on
    // visibility alone.
    BelgeAlaniYaz(rapor, QStringLiteral("fldKoordinator"),
                  m_onay ? m_grup.ogretmen.adSoyad() : QString());
    BelgeAlaniYaz(rapor, QStringLiteral("fldEgitici"), m_grup.egitici);
}

// Fills one page per call and returns false. True means the data has ended, so a set without pages
// ends at the first call.
bool Act_Ogrenci_Gelisim::fetchData(report::Report& rapor)
{
    if (m_sonraki >= m_sayfalar.size())
        return true;
    const GelisimSayfasi sayfa = m_sayfalar.at(m_sonraki++);
    // The row labels start at Label25, so r = 0 fills Label25 and r = 3 fills Label28. value()
    // gives an empty text past the last work, which overwrites what the previous page left in the
    // label.
    for (int r = 0; r < GelisimSayfaSatiri; ++r)
        BelgeAlaniYaz(rapor, QStringLiteral("Label%1").arg(25 + r),
                      m_grup.calismalar.value(sayfa.ilkCalisma + r));
    for (int k = 0; k < GelisimSayfaSutunu; ++k) {
        const int i = sayfa.ilkOgrenci + k;
        // at() must not be called past the end, so columns without a student get a blank one. With
        // 7 students and a page that starts at index 5, k = 1 prints the last student and k = 2
        // gives i = 7, which clears the third column.
        const GelisimOgrencisi o =
            i < m_grup.ogrenciler.size() ? m_grup.ogrenciler.at(i) : GelisimOgrencisi{};
        BelgeAlaniYaz(rapor, QStringLiteral("fldNo%1").arg(k + 1), o.numara);
        BelgeAlaniYaz(rapor, QStringLiteral("fldAdi%1").arg(k + 1), o.adi);
        BelgeAlaniYaz(rapor, QStringLiteral("fldSoyadi%1").arg(k + 1), o.soyadi);
    }
    return false;
}

void GelisimSayfalariniTopla(const QList<GelisimGrubu>& gruplar, bool koordinatorOnayi,
                             report::Collector& toplayici)
{
    // The layouts object is shared by all sets, while each set gets a fresh handler with its own
    // page index. That handler lives for one turn of the loop only, so nothing may keep its
    // address after the run.
    BaskiDuzenleri duzenler(QStringLiteral("students"));
    for (const GelisimGrubu& grup : gruplar) {
        Act_Ogrenci_Gelisim isleyici(grup, koordinatorOnayi);
        toplayici.append(duzenler.calistir(Act_Ogrenci_Gelisim::raporAdi(), &isleyici));
    }
}

namespace {

void doldur(grid::SpreadGrid& g, const QList<QStringList>& satirlar)
{
    // Emptying and refilling must not set off the leaveCell handlers, or the grids below would
    // reload from half-filled rows. Whoever calls this has to start the next step itself.
    const QSignalBlocker dur(&g);
    g.setMaxRows(0);
    for (const QStringList& s : satirlar)
        SatirEkle(g, s);
    if (g.maxRows() > 0)
        g.goToCell(1, 1);
}

QList<QStringList> tekSutun(const QStringList& metinler)
{
    // Gives each text a row of its own, so "A", "B" becomes two rows of one cell, the shape doldur
    // takes.
    QList<QStringList> s;
    for (const QString& m : metinler)
        s.push_back({m});
    return s;
}

} // namespace

ogrenci_gelisim_formu::ogrenci_gelisim_formu(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_gelisim_formu"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Öğrenci Gelişim Formu  (Form 15)"));
    auto* not_ = new QLabel(
        QStringLiteral("Sadece Öğrencilere Atanan İşletme, Alan ve Dal Bilgileri Çıkar."), this);
    not_->setObjectName(QStringLiteral("Label1_1"));
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("SPR_ISLETME"),
                                  {QStringLiteral("."), QStringLiteral("İşletme Adı")}, {3, 34});
    m_ogretmenler = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRETMEN"),
        {QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soadı")}, {14, 14});
    m_alanlar =
        SutunluListeIzgarasi(this, QStringLiteral("SPR_ALAN"), {QStringLiteral("Alan Adı")}, {30});
    m_dallar =
        SutunluListeIzgarasi(this, QStringLiteral("SPR_DAL"), {QStringLiteral(" Dal Adı")}, {30});
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("Öğrenci No"), QStringLiteral("Sınıfı"), QStringLiteral("Adı Soyadı"),
         QStringLiteral("İşletme Adı"), QStringLiteral("Öğretmen Adı"), QStringLiteral("Alan"),
         QStringLiteral("Dal")},
        {9, 7, 22, 24, 18, 20, 20});
    // Student numbers sort by value here. As text, "10" would come before "9".
    m_ogrenciler->setColumnSortsAsNumber(1, true);
    auto* resimler = new IsaretResimCifti(*m_isletmeler, QStringLiteral("picSelect"),
                                          QStringLiteral("picDeselect"), this);
    m_onay = new QCheckBox(QStringLiteral("Koordinatör Öğretmen Onayı Çıksın"), this);
    m_onay->setObjectName(QStringLiteral("CHK_OGRETMEN_ONAYI"));
    QPushButton* yazdir = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = dugme(QStringLiteral("CMD_CIKIS"), QStringLiteral("Ç&ıkış (Esc)"));
    connect(yazdir, &QPushButton::clicked, this, &ogrenci_gelisim_formu::ListeAl);
    connect(cikis, &QPushButton::clicked, this, &ogrenci_gelisim_formu::reject);

    // The first and third arguments are the old and the new row. Moving between the tick and the
    // name in one row changes nothing below, so only a change of row reads again.
    connect(m_isletmeler, &grid::SpreadGrid::leaveCell, this, [this](int eski, int, int yeni, int) {
        if (eski != yeni)
            isletmeSecildi();
    });
    connect(m_ogretmenler, &grid::SpreadGrid::leaveCell, this,
            [this](int eski, int, int yeni, int) {
                if (eski != yeni)
                    ogretmenSecildi();
            });
    connect(m_alanlar, &grid::SpreadGrid::leaveCell, this, [this](int eski, int, int yeni, int) {
        if (eski != yeni)
            alanSecildi();
    });
    connect(m_dallar, &grid::SpreadGrid::leaveCell, this, [this](int eski, int, int yeni, int) {
        if (eski != yeni)
            dalSecildi();
    });
    // The student query takes the state of this box, so a toggle has to reload the last grid. The
    // grids above it do not depend on the box.
    connect(m_onay, &QCheckBox::toggled, this, &ogrenci_gelisim_formu::dalSecildi);

    auto* isletmeSatiri = new QHBoxLayout;
    isletmeSatiri->addWidget(m_isletmeler, 1);
    isletmeSatiri->addWidget(resimler);
    auto* ust = new QHBoxLayout;
    ust->addLayout(isletmeSatiri, 4);
    ust->addWidget(m_ogretmenler, 3);
    ust->addWidget(m_alanlar, 3);
    ust->addWidget(m_dallar, 3);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_onay);
    alt->addStretch();
    alt->addWidget(yazdir);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(not_);
    duzen->addLayout(ust, 1);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addLayout(alt);
    resize(1280, 720);

    // The cursor object lives to the end of the constructor, so it also covers the chain of reads
    // started by the last line.
    ui::BusyCursor bekle;
    ac();
    QStringList isletmeler;
    // If the read fails, the grid stays empty and the window still opens. Column 1 holds the tick
    // and column 2 the name, hence the move to cell (1, 2).
    if (oku([&] { isletmeler = GelisimIsletmeleri(); })) {
        const QSignalBlocker dur(m_isletmeler);
        IsaretIzgarasiDoldur(*m_isletmeler, isletmeler);
        if (m_isletmeler->maxRows() > 0)
            m_isletmeler->goToCell(1, 2);
    }
    // The signals were blocked during the fill, so the first pass through the dependent grids is
    // started by hand.
    isletmeSecildi();
}

QString ogrenci_gelisim_formu::gecerli(const grid::SpreadGrid& g, int sutun) const
{
    // With no active row the first one counts, and an empty grid gives row 0 and so an empty text.
    // An active row beyond the end, such as 5 of 3, also gives an empty text instead of reading a
    // missing row.
    const int satir = g.activeRow() > 0 ? g.activeRow() : (g.maxRows() > 0 ? 1 : 0);
    return satir > 0 && satir <= g.maxRows() ? g.text(satir, sutun).trimmed() : QString();
}

GelisimOgretmeni ogrenci_gelisim_formu::gecerliOgretmen() const
{
    return {gecerli(*m_ogretmenler, 1), gecerli(*m_ogretmenler, 2)};
}

// Browsing shows the teachers of the workplace at once, so the fields, branches and students
// below always belong to the teacher in the active row.
void ogrenci_gelisim_formu::isletmeSecildi()
{
    // The list starts empty and is written to the grid whether or not the read succeeds, so the
    // former workplace's teachers do not stay on screen after a failure.
    QList<QStringList> satirlar;
    oku([&] {
        for (const GelisimOgretmeni& o : GelisimOgretmenleri(gecerli(*m_isletmeler, 2)))
            satirlar.push_back({o.adi, o.soyadi});
    });
    doldur(*m_ogretmenler, satirlar);
    ogretmenSecildi();
}

// Without a teacher the query is skipped, but the empty list still goes down the chain and clears
// the fields, branches and students.
void ogrenci_gelisim_formu::ogretmenSecildi()
{
    QStringList alanlar;
    if (m_ogretmenler->maxRows() > 0)
        oku([&] { alanlar = GelisimFormuAlanlari(gecerli(*m_isletmeler, 2), gecerliOgretmen()); });
    doldur(*m_alanlar, tekSutun(alanlar));
    alanSecildi();
}

// Reads the active rows of the workplace and teacher grids as well as its own, so those must be
// filled before this runs.
void ogrenci_gelisim_formu::alanSecildi()
{
    QStringList dallar;
    if (m_alanlar->maxRows() > 0)
        oku([&] {
            dallar = GelisimFormuDallari(gecerli(*m_isletmeler, 2), gecerliOgretmen(),
                                         gecerli(*m_alanlar));
        });
    doldur(*m_dallar, tekSutun(dallar));
    dalSecildi();
}

// Last step of the chain, also run by the approval box. Without a branch it only clears the
// student grid.
void ogrenci_gelisim_formu::dalSecildi()
{
    QList<QStringList> satirlar;
    if (m_dallar->maxRows() > 0) {
        const QString isletme = gecerli(*m_isletmeler, 2);
        const QString alan = gecerli(*m_alanlar);
        const QString dal = gecerli(*m_dallar);
        const GelisimOgretmeni ogretmen = gecerliOgretmen();
        oku([&] {
            satirlar = GelisimOgrenciSatirlari(isletme, ogretmen, alan, dal, m_onay->isChecked());
        });
    }
    doldur(*m_ogrenciler, satirlar);
}

void ogrenci_gelisim_formu::ListeAl()
{
    // Kept so that the row being browsed can be made active again after printing.
    const int hatirlanan = m_isletmeler->activeRow();
    report::Collector toplayici = AR_BosListe();
    bool tamam = false;
    {
        ui::BusyCursor bekle;
        // Printing goes by the ticked rows, not by the active one. Reading the sets and building
        // the pages both happen inside oku, so a failure in either leaves tamam false and no
        // preview opens. The inner block ends the busy cursor before the preview is shown.
        tamam = oku([&] {
            GelisimSayfalariniTopla(GelisimGruplari(IsaretliAnahtarlar(*m_isletmeler, 2)),
                                    m_onay->isChecked(), toplayici);
        });
    }
    if (tamam)
        AR_BosListeGoster(toplayici, nullptr);
    // Signals are blocked for the move so that the chain runs once, through the call below, which
    // also follows a failed listing.
    if (hatirlanan > 0) {
        const QSignalBlocker dur(m_isletmeler);
        m_isletmeler->goToCell(hatirlanan, 2);
    }
    isletmeSecildi();
}

} // namespace nuvri
