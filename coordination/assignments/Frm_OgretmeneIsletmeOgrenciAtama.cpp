// The window that gives coordinator teachers their workplaces and students.
#include "coordination/assignments/Frm_OgretmeneIsletmeOgrenciAtama.h"

#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Columns of the candidate grid; the assigned grid has the first four.
enum { kMetin = 1, kAd, kSoyad, kNumara, kKoordinator, kIsletme };

// Both student lists come from here, so their first four columns agree and a row can move between
// them by position. The hidden name columns travel along with it.
grid::SpreadGrid* ogrenciListesi(QWidget* ust, const QString& ad, const QStringList& basliklar)
{
    grid::SpreadGrid* g = ListeIzgarasi(ust, ad, basliklar);
    g->setRowMode(true);
    g->setColumnSortsAsNumber(kNumara, true);
    g->setColWidth(kMetin, 24);
    g->setColHidden(kAd, true);
    g->setColHidden(kSoyad, true);
    g->setColWidth(kNumara, 11);
    g->table()->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Appends one row and fills it from the left. The list may be shorter than the grid; the remaining
// cells are not written. Cell c takes item c - 1.
void satirEkle(grid::SpreadGrid& izgara, const QStringList& metinler)
{
    const int r = izgara.maxRows() + 1;
    izgara.setMaxRows(r);
    for (int c = 1; c <= metinler.size(); ++c)
        izgara.setText(r, c, metinler.at(c - 1));
}

// Returns exactly `kolonSayisi` texts, empty cells included, so callers can index by column: the
// number is at kNumara - 1, that is 3.
QStringList satirMetinleri(const grid::SpreadGrid& izgara, int satir, int kolonSayisi)
{
    QStringList m;
    for (int c = 1; c <= kolonSayisi; ++c)
        m << izgara.text(satir, c).trimmed();
    return m;
}

}  // namespace

Frm_OgretmeneIsletmeOgrenciAtama::Frm_OgretmeneIsletmeOgrenciAtama(QWidget* parent)
    : IsletmeAtamaPenceresi(parent, QStringLiteral("Frm_OgretmeneIsletmeOgrenciAtama"), false)
{
    setWindowTitle(QStringLiteral("ÖĞRETMENLERE İŞLETME ÖĞTRNCİ ATAMA"));
    arayuzuKur();
    // The widgets must exist before the shared connections are made and yukle runs, since the
    // hooks below read the grids and check boxes.
    ortakBaglantilar();
    resize(1280, 720);
    yukle();
}

void Frm_OgretmeneIsletmeOgrenciAtama::arayuzuKur()
{
    m_ogrenciler = ogrenciListesi(this, QStringLiteral("SPR_OGRENCI"),
                                  {QStringLiteral("Öğrenciler"), QStringLiteral("Öğrenci Adı"),
                                   QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Öğrenci No"),
                                   QStringLiteral("Öğretmen"), QStringLiteral("İşletme")});
    m_ogrenciler->setColWidth(kKoordinator, 18);
    m_ogrenciler->setColWidth(kIsletme, 24);
    m_atananlar = ogrenciListesi(this, QStringLiteral("SPR_OGRENCI_ATANAN"),
                                 {QStringLiteral("Atanan Öğrenciler"), QStringLiteral("Öğrenci Adı"),
                                  QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Öğrenci No")});

    auto* isletmeEkle = DugmeOlustur(this, QStringLiteral("İşletme Ekle"), QStringLiteral("CMD_EKLE_0"));
    auto* ogrenciEkle = DugmeOlustur(this, QStringLiteral("Öğrenci Ekle"), QStringLiteral("CMD_EKLE_1"));
    auto* isletmeCikar = DugmeOlustur(this, QStringLiteral("İşletme Çıkar"), QStringLiteral("CMD_CIKAR_0"));
    auto* ogrenciCikar = DugmeOlustur(this, QStringLiteral("Öğrenci Çıkar"), QStringLiteral("CMD_CIKAR_1"));
    m_isletmesizler = new QCheckBox(QStringLiteral("İşletmesi Olmayan Öğrencilerde Gelsin"), this);
    m_isletmesizler->setObjectName(QStringLiteral("CHK_ISLETMESI_OLMAYAN_OGRENCILER"));
    m_baskalarininki = new QCheckBox(QStringLiteral("Öğretmen Atanan Öğrencilerde Gelsin"), this);
    m_baskalarininki->setObjectName(QStringLiteral("CHK_OGRETMEN_ATANAN_OGRENCILER"));
    m_isletmeyiBosalt = new QCheckBox(QStringLiteral("Öğrenci Çıkarılırken İşletmeyide Boşalt"), this);
    m_isletmeyiBosalt->setObjectName(QStringLiteral("CHK_ISLETMEYI_BOSALT"));

    QVBoxLayout* orta = isletmeSutunu(isletmeEkle, isletmeCikar);

    auto* ogrenciDugmeleri = new QHBoxLayout;
    ogrenciDugmeleri->addWidget(ogrenciEkle);
    ogrenciDugmeleri->addWidget(ogrenciCikar);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_isletmesizler);
    sag->addWidget(m_baskalarininki);
    sag->addWidget(m_ogrenciler, 1);
    sag->addLayout(ogrenciDugmeleri);
    sag->addWidget(m_atananlar, 1);
    sag->addWidget(m_isletmeyiBosalt);

    auto* govde = new QHBoxLayout;
    govde->addWidget(m_ogretmenler, 3);
    govde->addLayout(orta, 4);
    govde->addLayout(sag, 5);
    duzeniKur(govde);
    sekmeSirasi({m_ogretmenler, m_isletmeler, isletmeEkle, isletmeCikar, m_ogretmenIsletmeleri, m_isletmesizler,
                 m_baskalarininki, m_ogrenciler, ogrenciEkle, ogrenciCikar, m_atananlar, m_isletmeyiBosalt, m_cikis});

    connect(ogrenciEkle, &QPushButton::clicked, this, [this] { ogrenci_ekle(); });
    connect(ogrenciCikar, &QPushButton::clicked, this, [this] { ogrenci_cikar(); });
    // The student lists belong to one workplace, so a click on another of the teacher's workplaces
    // reloads them.
    connect(m_ogretmenIsletmeleri->table(), &QTableWidget::cellClicked, this, [this] { ogrenci_listesi_yukle(); });
    for (QCheckBox* k : {m_isletmesizler, m_baskalarininki})
        connect(k, &QCheckBox::clicked, this, [this] { ogrenci_listesi_yukle(); });
}

// Order matters: the workplaces are reloaded first, the first one is made current, and only then
// can the students be read for it.
void Frm_OgretmeneIsletmeOgrenciAtama::ogretmenTiklandi()
{
    isletme_listesi_yukle();
    if (m_ogretmenIsletmeleri->maxRows() > 0)
        m_ogretmenIsletmeleri->goToCell(1, 1);
    ogrenci_listesi_yukle();
}

// While a workplace is still current, both lists are reloaded for it. With none left, the assigned
// list is simply emptied, without a query.
void Frm_OgretmeneIsletmeOgrenciAtama::isletmeKaldirildi()
{
    if (AktifSatir(*m_ogretmenIsletmeleri) > 0)
        ogrenci_listesi_yukle();
    else
        m_atananlar->setMaxRows(0);
}

void Frm_OgretmeneIsletmeOgrenciAtama::ogrenci_listesi_yukle()
{
    m_ogrenciler->setMaxRows(0);
    m_atananlar->setMaxRows(0);
    const AtamaOgretmeni o = SeciliOgretmen();
    const QString isletme = seciliIsletme(*m_ogretmenIsletmeleri);
    // AtamaOgrencileri gathers its whole result before the loop starts, so if its query fails both
    // grids stay empty.
    try {
        for (const AtamaOgrencisi& s :
             AtamaOgrencileri(ogrenciDb(), o.metin, isletme, m_isletmesizler->isChecked())) {
            // The teacher's own students go to the lower list. Of the others, those without a
            // coordinator are candidates; a student of another teacher appears only with
            // m_baskalarininki ticked and is skipped otherwise.
            if (s.ogretmeninki)
                satirEkle(*m_atananlar, {s.metin, s.ad, s.soyad, s.numara});
            else if (s.koordinator.isEmpty() || m_baskalarininki->isChecked())
                satirEkle(*m_ogrenciler, {s.metin, s.ad, s.soyad, s.numara, s.koordinator, s.isletme});
        }
    } catch (const db::Error&) {
        // The lists stay as far as they came.
    }
}

// Assigns the current candidate to the selected teacher and workplace, then moves the row by hand
// instead of reloading both lists.
void Frm_OgretmeneIsletmeOgrenciAtama::ogrenci_ekle()
{
    const int satir = AktifSatir(*m_ogrenciler);
    const AtamaOgretmeni o = SeciliOgretmen();
    const QString isletme = seciliIsletme(*m_ogretmenIsletmeleri);
    // YazmaHakkiKontrol stands last so that it is called only when a student, a teacher and a
    // workplace are all there.
    if (satir == 0 || o.metin.isEmpty() || isletme.isEmpty() || !YazmaHakkiKontrol())
        return;
    // All six texts are copied now, because the row is deleted before its content is used again.
    const QStringList ogrenci = satirMetinleri(*m_ogrenciler, satir, kIsletme);
    const QString koordinator = ogrenci.at(kKoordinator - 1);
    // A filled coordinator column means the student would be taken from that teacher, so anything
    // but Yes stops here.
    if (!koordinator.isEmpty()) {
        const QString soru = koordinator + QStringLiteral("\r\n\r\nİsimli Öğretmende Gözüküyor.\r\n\r\n") +
                             QStringLiteral("Değiştirmek İstediğinize Emin misiniz?");
        if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("DİKKAT"), 2) != ui::Answer::Yes)
            return;
    }
    const auto tamam = BekleyerekDegistir(QStringLiteral("Öğrenci öğretmene atanamadı."), [&] {
        // The workplace is written together with the teacher, so a candidate who had none receives
        // the current one.
        return OgrenciyeAta(ogrenciDb(), ogrenci.at(kNumara - 1), o.ad, o.soyad, isletme);
    });
    if (!tamam)
        return;
    // The grids change only after the database did; a failed write leaves both lists as they were.
    m_ogrenciler->deleteRows(satir);
    // mid(0, kNumara) keeps the first four texts and drops coordinator and workplace, for which
    // the assigned grid has no columns.
    satirEkle(*m_atananlar, ogrenci.mid(0, kNumara));
    // Makes the added student the current row, the one ogrenci_cikar would act on.
    m_atananlar->goToCell(m_atananlar->maxRows(), 1);
}

// The reverse of ogrenci_ekle. No teacher is needed, since OgrenciyiBirak finds the student by
// number alone.
void Frm_OgretmeneIsletmeOgrenciAtama::ogrenci_cikar()
{
    const int satir = AktifSatir(*m_atananlar);
    if (satir == 0 || !YazmaHakkiKontrol())
        return;
    const QString isletme = seciliIsletme(*m_ogretmenIsletmeleri);
    // Read once, so the database write and the new candidate row follow the same choice.
    const bool bosalt = m_isletmeyiBosalt->isChecked();
    const QStringList ogrenci = satirMetinleri(*m_atananlar, satir, kNumara);
    const auto tamam = BekleyerekDegistir(QStringLiteral("Öğrenci öğretmenden çıkarılamadı."), [&] {
        return OgrenciyiBirak(ogrenciDb(), ogrenci.at(kNumara - 1), bosalt);
    });
    if (!tamam)
        return;
    m_atananlar->deleteRows(satir);
    // Four texts plus two make the six candidate columns: the coordinator is now empty, and the
    // workplace is empty too if it was cleared, otherwise the current one.
    satirEkle(*m_ogrenciler, ogrenci + QStringList{QString(), bosalt ? QString() : isletme});
    // satirEkle appends at the end, so the list is sorted again to bring the student to the right
    // place by name.
    m_ogrenciler->sortByColumn(kMetin);
}

}  // namespace nuvri
