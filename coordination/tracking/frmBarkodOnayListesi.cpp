// The follow-up list of tracked forms.
#include "coordination/tracking/frmBarkodOnayListesi.h"

#include "coordination/assignments/IsletmeAtama.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/report/BosListe.h"
#include "core/settings/Aramalar.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Shows the tracked forms of one teacher for the chosen types, state and dates, and lets the clerk
// mark them returned, delete them or print them. A change of teacher, type, state or date reloads
// the grid through evrak_listesi_yukle, which keeps the records behind it in m_gosterilen, row r
// at index r - 1. Save and delete hand these records on as they were shown, so that another
// clerk's change is noticed, and then load the list again. Printing walks the teachers through the
// same grid. The database is opened in the constructor and closed in reject.
const QString kBaslik = QStringLiteral("Görev Formları Takibi");

QDateEdit* tarihKutusu(QWidget* ust, const QString& ad)
{
    auto* t = new QDateEdit(QDate::currentDate(), ust);
    t->setObjectName(ad);
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

// A list grid whose first column is a tick box the user may click.
grid::SpreadGrid* isaretliListe(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    grid::SpreadGrid* g = ListeIzgarasi(ust, ad, basliklar);
    g->setColumnType(1, grid::CellType::Check);
    // The tick column has to be unlocked for the user's click; the other columns keep the lock
    // that ListeIzgarasi gave them.
    g->setLocked(-1, 1, false);
    g->setColWidth(1, 3);
    return g;
}

// The two stacked pictures that tick or untick every row: each hides itself and shows the other.
QWidget* secimDugmeleri(QWidget* ust, grid::SpreadGrid& izgara, const QString& secAdi, const QString& birakAdi)
{
    auto* kutu = new QWidget(ust);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    auto* sec = DugmeOlustur(kutu, QStringLiteral("Tümünü İşaretle"), secAdi);
    auto* birak = DugmeOlustur(kutu, QStringLiteral("İşaretleri Kaldır"), birakAdi);
    birak->hide();
    duzen->addWidget(sec);
    duzen->addWidget(birak);
    duzen->addStretch();
    // The grid is held by reference and must live as long as the buttons. Its rows are counted at
    // the click, so rows filled in after this call are ticked too. Which button shows follows the
    // last click on the pair, not the single ticks in the grid.
    const auto isaretle = [&izgara, sec, birak](bool isaret) {
        for (int r = 1; r <= izgara.maxRows(); ++r)
            izgara.setChecked(r, 1, isaret);
        sec->setVisible(!isaret);
        birak->setVisible(isaret);
    };
    QObject::connect(sec, &QPushButton::clicked, kutu, [isaretle] { isaretle(true); });
    QObject::connect(birak, &QPushButton::clicked, kutu, [isaretle] { isaretle(false); });
    return kutu;
}

QString tarihMetni(const QDate& t)
{
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

}  // namespace

frmBarkodOnayListesi::frmBarkodOnayListesi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBarkodOnayListesi"));
    setWindowTitle(QStringLiteral("Görev Formları Onay Listesi"));
    arayuzuKur();
    PencereBoyutu(this, 1500, 800);
    FormuOrtala(this);

    // The database must be open before the teachers are read from it.
    VeritabaniAc();
    ogretmenleriDoldur();
    formlariDoldur();
    // Connected only after both lists are filled, so that filling them does not load the forms
    // again and again.
    baglantilariKur();
    {
        // Without the blocker, filling the months would already call AySecildi; the call at the
        // end does it once, when everything is ready.
        const QSignalBlocker b(m_ay);
        Cmb_AyYukle(*m_ay);
    }
    m_teslim->setDate(QDate::currentDate());
    AySecildi(m_ay->currentIndex());
}

void frmBarkodOnayListesi::arayuzuKur()
{
    auto* baslik = new QLabel(kBaslik, this);
    baslik->setObjectName(QStringLiteral("lbBaslik"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() * 1.3);
    baslik->setFont(kalin);

    m_ogretmenler = isaretliListe(this, QStringLiteral("spOgretmenler"),
                                  {QStringLiteral(" "), QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    m_ogretmenler->setColWidth(2, 14);
    m_ogretmenler->setColWidth(3, 14);
    auto* ogretmenCercevesi = new QGroupBox(QStringLiteral("Koordinatör Öğretmenler"), this);
    auto* od = new QVBoxLayout(ogretmenCercevesi);
    od->addWidget(m_ogretmenler, 1);
    od->addWidget(secimDugmeleri(ogretmenCercevesi, *m_ogretmenler, QStringLiteral("picSelect1"),
                                 QStringLiteral("picDeselect1")));

    m_formlar = isaretliListe(this, QStringLiteral("spFormlar"), {QStringLiteral(" "), QStringLiteral("Form Adı")});
    m_formlar->table()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The seven form types are always in view.
    m_formlar->setMinimumHeight(m_formlar->table()->horizontalHeader()->sizeHint().height() +
                                8 * m_formlar->table()->verticalHeader()->defaultSectionSize());
    auto* formCercevesi = new QGroupBox(QStringLiteral("Formlar"), this);
    auto* fd = new QVBoxLayout(formCercevesi);
    fd->addWidget(m_formlar, 1);
    fd->addWidget(
        secimDugmeleri(formCercevesi, *m_formlar, QStringLiteral("picSelect"), QStringLiteral("picDeselect")));

    auto* durumCercevesi = new QGroupBox(QStringLiteral("Belge Durumu"), this);
    // The three buttons share the group box as parent, and that is what makes Qt let only one of
    // them be chosen at a time.
    m_tumu = new QRadioButton(QStringLiteral("Tümü"), durumCercevesi);
    m_tumu->setObjectName(QStringLiteral("opTumu"));
    m_onay = new QRadioButton(QStringLiteral("Geri Gelen Formlar"), durumCercevesi);
    m_onay->setObjectName(QStringLiteral("opOnay"));
    m_ret = new QRadioButton(QStringLiteral("Geri Gelmeyen Formlar"), durumCercevesi);
    m_ret->setObjectName(QStringLiteral("opRet"));
    m_tumu->setChecked(true);
    auto* dd = new QVBoxLayout(durumCercevesi);
    for (QRadioButton* s : {m_tumu, m_onay, m_ret})
        dd->addWidget(s);

    m_ay = new QComboBox(this);
    m_ay->setObjectName(QStringLiteral("CMB_AY"));
    m_baslama = tarihKutusu(this, QStringLiteral("TXT_BASLAMA_TARIHI"));
    m_bitis = tarihKutusu(this, QStringLiteral("TXT_BITIS_TARIHI"));
    m_teslim = tarihKutusu(this, QStringLiteral("TXT_TESLIM_TARIH"));
    auto* secimler = new QFormLayout;
    secimler->addRow(QStringLiteral("Ay Seçimi :"), m_ay);
    secimler->addRow(QStringLiteral("Başlama Tarihi :"), m_baslama);
    secimler->addRow(QStringLiteral("Bitiş Tarihi :"), m_bitis);
    secimler->addRow(QStringLiteral("Okula Teslim Tarihi "), m_teslim);

    // The headings stand in the order of the column numbers from kIptal to kTeslimTarihi, and so
    // do the widths below; a new column has to be put into all three at the same place.
    m_belgeler = ListeIzgarasi(this, QStringLiteral("spBelgeler"),
                               {QStringLiteral("İptal Et"), QStringLiteral("Belge Türü"), QStringLiteral("Belge Kodu"),
                                QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soyadı"),
                                QStringLiteral("İşletme"), QStringLiteral("Belge Tarihi"), QStringLiteral("Barkod Kodu"),
                                QStringLiteral("Belge Geldi"), QStringLiteral("Okula Teslim Tarihi")});
    // Together with the delivery date below, these are the columns the clerk may change; the rest
    // only shows what is stored.
    for (int c : {kIptal, kGeldi}) {
        m_belgeler->setColumnType(c, grid::CellType::Check);
        m_belgeler->setLocked(-1, c, false);
    }
    m_belgeler->setColumnType(kTeslimTarihi, grid::CellType::Date);
    m_belgeler->setLocked(-1, kTeslimTarihi, false);
    const double genislikler[] = {7, 37, 11, 14, 16, 22, 12, 13, 12, 19};
    // Columns count from 1 and the array from 0: column 1 takes width 7, column 10 takes 19.
    for (int c = kIptal; c <= kTeslimTarihi; ++c)
        m_belgeler->setColWidth(c, genislikler[c - 1]);

    m_yazdir = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("cmdYazdir"));
    m_kayit = DugmeOlustur(this, QStringLiteral("&Kaydet"), QStringLiteral("cmdKayit"));
    m_iptal = DugmeOlustur(this, QStringLiteral(" İptal Et İşaretli Görev Formlarını Sil"), QStringLiteral("cmdIptal"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("cmdCikis"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(ogretmenCercevesi, 1);
    sol->addWidget(formCercevesi);
    auto* ust = new QHBoxLayout;
    ust->addLayout(secimler);
    ust->addWidget(durumCercevesi);
    ust->addStretch();
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_yazdir);
    dugmeler->addWidget(m_kayit);
    dugmeler->addWidget(m_iptal);
    dugmeler->addStretch();
    dugmeler->addWidget(m_cikis);
    auto* sag = new QVBoxLayout;
    sag->addLayout(ust);
    sag->addWidget(m_belgeler, 1);
    sag->addLayout(dugmeler);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 3);
    govde->addLayout(sag, 10);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
}

void frmBarkodOnayListesi::baglantilariKur()
{
    const auto yenile = [this] { evrak_listesi_yukle(); };
    connect(m_ay, &QComboBox::currentIndexChanged, this, [this](int i) { AySecildi(i); });
    connect(m_baslama, &QDateEdit::dateChanged, this, yenile);
    connect(m_bitis, &QDateEdit::dateChanged, this, yenile);
    // The forms shown belong to the active row, not to the ticked teachers, so a plain click on a
    // name has to reload as well. The ticks only count for printing.
    connect(m_ogretmenler->table(), &QTableWidget::cellClicked, this, yenile);
    connect(m_ogretmenler, &grid::SpreadGrid::buttonClicked, this, yenile);
    connect(m_formlar, &grid::SpreadGrid::buttonClicked, this, yenile);
    for (QRadioButton* s : {m_tumu, m_onay, m_ret})
        connect(s, &QRadioButton::toggled, this, [this](bool secili) {
            // A change of choice sends two signals, one from the button switched off and one from
            // the button switched on; only the second loads the list.
            if (secili)
                evrak_listesi_yukle();
        });
    connect(m_belgeler, &grid::SpreadGrid::buttonClicked, this, [this](int r, int c) { BelgeTiklandi(r, c); });
    connect(m_kayit, &QPushButton::clicked, this, [this] { evrak_durumu_kaydet(); });
    connect(m_iptal, &QPushButton::clicked, this, [this] { IsaretlileriSil(); });
    connect(m_yazdir, &QPushButton::clicked, this, [this] { Yazdir(); });
    connect(m_cikis, &QPushButton::clicked, this, [this] { reject(); });
}

void frmBarkodOnayListesi::ogretmenleriDoldur()
{
    // Emptied first, so that a failed read leaves no old names behind.
    m_ogretmenler->setMaxRows(0);
    try {
        const std::vector<AtamaOgretmeni> liste = AtamaOgretmenleri(ogrenciDb());
        m_ogretmenler->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            m_ogretmenler->setText(r, 2, liste[static_cast<size_t>(r - 1)].ad);
            m_ogretmenler->setText(r, 3, liste[static_cast<size_t>(r - 1)].soyad);
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
    // Makes the first teacher the active row, so the first load already has someone to list.
    if (m_ogretmenler->maxRows() > 0)
        m_ogretmenler->goToCell(1, 2);
}

void frmBarkodOnayListesi::formlariDoldur()
{
    // The row number is the form type: row 4 is "04". evrak_listesi_yukle reads the ticks back by
    // that number, so the rows must not be reordered. All types start ticked.
    m_formlar->setMaxRows(7);
    for (int tur = 1; tur <= 7; ++tur) {
        m_formlar->setChecked(tur, 1, true);
        m_formlar->setText(tur, 2, EvrakBelgeAdi(QStringLiteral("%1").arg(tur, 2, 10, QLatin1Char('0'))));
    }
}

void frmBarkodOnayListesi::AySecildi(int sira)
{
    // Entry 0, or no entry at all, is no month. The choice then moves to entry 1, if there is one.
    if (sira <= 0) {
        if (m_ay->count() <= 1)
            return;
        // Blocked because this call goes on with entry 1 itself; the signal would load the list a
        // second time.
        const QSignalBlocker b(m_ay);
        m_ay->setCurrentIndex(1);
        sira = 1;
    }
    // `sira` is used as an index into the month tables just below, so it is checked against their
    // length first.
    if (sira > DonemAyTablosu::kAySayisi)
        return;
    const DonemAyTablosu& t = donemAyTablosu();
    const int yil = t.gYilKodu[static_cast<size_t>(sira)];
    const int ay = t.gAyKodu[static_cast<size_t>(sira)];
    // A month without a year or month number in the table changes neither the dates nor the
    // session, and the list stays as it was.
    if (yil <= 0 || ay < 1 || ay > 12)
        return;
    OturumBilgisi& o = oturum();
    // The chosen month goes into the session object too, not only into this window's fields.
    o.gIslemAySirasi = sira;
    o.gIslemYili = yil;
    o.gIslemAyi = ay;
    {
        // Both date fields are blocked so the list is not loaded with a half-changed range, such
        // as a start in March with an end in February. March 2025 gives 01.03.2025 to 31.03.2025,
        // and the single load follows below.
        const QSignalBlocker b1(m_baslama);
        const QSignalBlocker b2(m_bitis);
        m_baslama->setDate(QDate(yil, ay, 1));
        m_bitis->setDate(QDate(yil, ay, AyGunSayisi(yil, static_cast<qint16>(ay))));
    }
    evrak_listesi_yukle();
}

void frmBarkodOnayListesi::evrak_listesi_yukle()
{
    // Keeps BelgeTiklandi quiet while ticks are set from here. Otherwise a returned form without a
    // stored date could be given the proposed date just by being shown, and would then be saved as
    // changed.
    m_yukleniyor = true;
    m_belgeler->setMaxRows(0);
    // Cleared together with the grid, so no record of the previous list can be taken for a row of
    // the new one.
    m_gosterilen.clear();
    // 0 means no teacher is active; the list then stays empty and the database is not asked.
    const int satir = AktifSatir(*m_ogretmenler);
    EvrakSuzgeci s;
    s.ad = satir > 0 ? m_ogretmenler->text(satir, 2) : QString();
    s.soyad = satir > 0 ? m_ogretmenler->text(satir, 3) : QString();
    for (int tur = 7; tur >= 1; --tur)
        if (m_formlar->isChecked(tur, 1))
            s.turler << tur;
    // With neither of the two buttons chosen, `durum` stays unset and forms of both states are
    // listed.
    if (m_ret->isChecked())
        s.durum = 0;
    else if (m_onay->isChecked())
        s.durum = 1;
    s.baslangic = m_baslama->date();
    s.bitis = m_bitis->date();
    // A text that is no number gives 0, and then each form whose code carries a school number is
    // left out as another school's.
    s.okulNo = oturum().gOkulNo.trimmed().toInt();
    if (satir > 0) {
        try {
            std::vector<EvrakKaydi> liste = EvrakListesi(ogrenciDb(), s);
            m_belgeler->setMaxRows(static_cast<int>(liste.size()));
            for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
                const EvrakKaydi& e = liste[static_cast<size_t>(r - 1)];
                m_belgeler->setChecked(r, kIptal, false);
                m_belgeler->setText(r, kBelgeTuru, e.belgeAdi);
                m_belgeler->setText(r, kBelgeKodu, e.belgeTuru);
                m_belgeler->setText(r, kOgretmenAdi, e.ogretmenAdi);
                m_belgeler->setText(r, kOgretmenSoyadi, e.ogretmenSoyadi);
                m_belgeler->setText(r, kIsletme, e.isletme);
                m_belgeler->setText(r, kBelgeTarihi, tarihMetni(e.belgeTarihi));
                m_belgeler->setText(r, kBarkod, e.barkod);
                m_belgeler->setChecked(r, kGeldi, e.belgeDurumu != 0);
                // The cell is left empty when there is no date. The save reads an empty cell as
                // "keep the stored date".
                if (e.teslimTarihi.isValid())
                    m_belgeler->setDate(r, kTeslimTarihi, e.teslimTarihi);
            }
            // Moved only when the rows are filled, as `e` points into `liste` until then. If the
            // read fails, m_gosterilen stays empty and neither save nor delete finds a form to
            // work on.
            m_gosterilen = std::move(liste);
        } catch (const db::Error&) {
            // The list stays as far as it came.
        }
    }
    m_yukleniyor = false;
}

const EvrakKaydi* frmBarkodOnayListesi::gosterilen(int satir) const
{
    // Rows count from 1, so row 1 is record 0; a row without a record gives null, and the callers
    // pass over it.
    if (satir < 1 || satir > static_cast<int>(m_gosterilen.size()))
        return nullptr;
    const EvrakKaydi& e = m_gosterilen[static_cast<size_t>(satir - 1)];
    // The code in the grid must still be the record's own; a row that has got out of step with
    // m_gosterilen is not saved or deleted. The pointer holds only until the next load of the
    // list.
    return e.barkod == m_belgeler->text(satir, kBarkod).trimmed() ? &e : nullptr;
}

void frmBarkodOnayListesi::degisiklikSonrasi(const std::optional<EvrakDegisikligi>& sonuc)
{
    // No result means the change did not go through. The grid is then left alone, so the clerk's
    // ticks and dates are still there for another try.
    if (!sonuc)
        return;
    if (sonuc->cakisti())
        ui::messageBox(sonuc->cakisma);
    // Needed after success and after a clash alike: the next save compares with what was shown, so
    // the stored state has to be shown again first.
    evrak_listesi_yukle();
}

void frmBarkodOnayListesi::BelgeTiklandi(int satir, int kolon)
{
    // Only a click on the returned tick matters, and only one made by the user, not one that comes
    // from loading the list.
    if (m_yukleniyor || kolon != kGeldi || satir < 1 || satir > m_belgeler->maxRows())
        return;
    // Proposes the date of the delivery field, but only for an empty cell: with 20.03.2025 in the
    // field, a form that already shows 15.03.2025 keeps it. Taking the tick away does not clear
    // the date.
    if (m_belgeler->isChecked(satir, kGeldi) && !m_belgeler->date(satir, kTeslimTarihi).isValid())
        m_belgeler->setDate(satir, kTeslimTarihi, m_teslim->date());
}

void frmBarkodOnayListesi::evrak_durumu_kaydet()
{
    if (m_belgeler->maxRows() == 0 || !YazmaHakkiKontrol())
        return;
    std::vector<EvrakDurumu> satirlar;
    // Rows the clerk did not touch are passed on too; EvrakDurumlariniKaydet leaves them out
    // itself.
    for (int r = 1; r <= m_belgeler->maxRows(); ++r)
        if (const EvrakKaydi* e = gosterilen(r))
            satirlar.push_back({*e, m_belgeler->isChecked(r, kGeldi), m_belgeler->date(r, kTeslimTarihi)});
    const auto sonuc = BekleyerekDegistir(QStringLiteral("Görev formlarının durumu kaydedilemedi."),
                                          [&] { return EvrakDurumlariniKaydet(ogrenciDb(), satirlar); });
    // A clash is reported by degisiklikSonrasi instead. The number of forms written is not looked
    // at, so the message also comes when no row was changed.
    if (sonuc && !sonuc->cakisti())
        ui::messageBox(QStringLiteral("Kayıt İşlemi Tamamlanmıştır."), ui::Buttons::Ok, ui::Icon::Information, kBaslik);
    degisiklikSonrasi(sonuc);
}

void frmBarkodOnayListesi::IsaretlileriSil()
{
    // Holds copies of the records, since the reload after the delete empties m_gosterilen.
    std::vector<EvrakKaydi> evraklar;
    for (int r = 1; r <= m_belgeler->maxRows(); ++r)
        if (m_belgeler->isChecked(r, kIptal))
            if (const EvrakKaydi* e = gosterilen(r))
                evraklar.push_back(*e);
    if (evraklar.empty() || !YazmaHakkiKontrol())
        return;
    // What is deleted is judged by the records as loaded. Ticks and dates changed in the grid but
    // not saved play no part, and the reload drops them.
    degisiklikSonrasi(BekleyerekDegistir(QStringLiteral("İşaretli görev formları silinemedi."),
                                         [&] { return EvraklariSil(ogrenciDb(), evraklar); }));
}

std::vector<BarkodListeSatiri> frmBarkodOnayListesi::ListeSatirlari() const
{
    std::vector<BarkodListeSatiri> satirlar;
    // Takes the rows as the grid shows them, so it must follow the load for the teacher being
    // printed.
    for (int r = 1; r <= m_belgeler->maxRows(); ++r)
        satirlar.push_back({m_belgeler->text(r, kBelgeTuru), m_belgeler->text(r, kBelgeTarihi),
                            m_belgeler->text(r, kIsletme), m_belgeler->text(r, kBarkod),
                            m_belgeler->isChecked(r, kGeldi), tarihMetni(m_belgeler->date(r, kTeslimTarihi))});
    return satirlar;
}

QString frmBarkodOnayListesi::ListeAltBasligi() const
{
    // The button's own text is used for the two states; the choice of all forms has its own
    // wording, as in "( Mart Ayı Tüm Formlar )".
    const QString durum = m_onay->isChecked() ? m_onay->text()
                          : m_ret->isChecked() ? m_ret->text()
                                               : QStringLiteral("Tüm Formlar");
    return BarkodListesiAltBasligi(m_ay->currentText(), durum);
}

int frmBarkodOnayListesi::ListeleriTopla(report::Collector& toplayici)
{
    // The row ticked only for this run; 0 while the clerk's own ticks are used.
    int gecici = 0;
    bool isaretliVar = false;
    for (int r = 1; r <= m_ogretmenler->maxRows(); ++r)
        isaretliVar = isaretliVar || m_ogretmenler->isChecked(r, 1);
    if (!isaretliVar) {
        gecici = AktifSatir(*m_ogretmenler);
        if (gecici == 0)
            return 0;
        // With nothing ticked the active teacher is printed. Ticking the row for the time being
        // lets the loop below serve both cases.
        m_ogretmenler->setChecked(gecici, 1, true);
    }
    int basilan = 0;
    for (int r = 1; r <= m_ogretmenler->maxRows(); ++r) {
        if (!m_ogretmenler->isChecked(r, 1))
            continue;
        // evrak_listesi_yukle works on the active row, so the move has to come before it. After
        // the run the last printed teacher stays active, with his forms on the screen.
        m_ogretmenler->goToCell(r, 2);
        evrak_listesi_yukle();
        // A teacher without matching forms gets no page and is not counted.
        if (m_belgeler->maxRows() == 0)
            continue;
        const QString ogretmen = m_ogretmenler->text(r, 2) + QStringLiteral(" ") + m_ogretmenler->text(r, 3);
        toplayici.append(BarkodOnayListesiSayfalari(ListeAltBasligi(), ogretmen, ListeSatirlari()));
        ++basilan;
    }
    // Takes back only the tick set above; the clerk's own ticks stay.
    if (gecici > 0)
        m_ogretmenler->setChecked(gecici, 1, false);
    return basilan;
}

void frmBarkodOnayListesi::Yazdir()
{
    report::Collector toplayici = AR_BosListe();
    try {
        // Lives inside the try block, so the busy cursor is gone before any message below is
        // shown, also when the layout cannot be read.
        ui::BusyCursor kum;
        ListeleriTopla(toplayici);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Görev formları listesi hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Uyarı"));
        return;
    }
    // Decided by the pages collected, which covers both a missing teacher and teachers without
    // matching forms.
    if (toplayici.isEmpty()) {
        ui::messageBox(QStringLiteral("Seçilen öğretmenlerin listelenecek görev formu yok."), ui::Buttons::Ok,
                       ui::Icon::Information, kBaslik);
        return;
    }
    AR_BosListeGoster(toplayici, this);
}

void frmBarkodOnayListesi::reject()
{
    // The exit button, Esc and the window's close button all end here, so this is where the
    // database opened by the constructor is closed.
    VeritabaniKapat();
    QDialog::reject();
}

}  // namespace nuvri
