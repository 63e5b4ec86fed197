// The internship days window.
#include "contracts/internship/Frm_OgrenciStajGunleri.h"

#include "contracts/internship/StajGunleri.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/ProgressHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace sg = staj_gunu_sutunu;

namespace {

const QString kDikkat = QStringLiteral("DİKKAT");
const QString kUyari = QStringLiteral("Uyarı");

// The caller supplies only the middle sentence, which says what will happen to the ticked
// students. Any answer other than Yes counts as a refusal, and the callers then leave without
// changing anything.
bool onayla(const QString& ne)
{
    const QString soru = QStringLiteral("İşaretli Olan Öğrencilerin,\r\n") + ne +
                         QStringLiteral("\r\n\r\nDevam Etmek İstiyormusunuz?\r\n\r\n");
    return ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, kDikkat, 2) ==
           ui::Answer::Yes;
}

} // namespace

// kur() must run first because the two loads write into its grids. StajSuresiBasliklariniYaz has
// no error handling of its own, so it is run through oku here, whereas SiniflariYukle does that
// inside itself.
Frm_OgrenciStajGunleri::Frm_OgrenciStajGunleri(QWidget* parent)
    : BelgePenceresi(QStringLiteral("Frm_OgrenciStajGunleri"), parent)
{
    kur();
    ac();
    SiniflariYukle();
    oku([this] { StajSuresiBasliklariniYaz(); });
}

void Frm_OgrenciStajGunleri::kur()
{
    setWindowTitle(QStringLiteral("ÖĞRENCİ STAJ GÜNLERİ"));
    QLabel* baslik = baslikEtiketi(QStringLiteral("ÖĞRENCİ STAJ GÜNLERİ"));

    // The columns are tick, class and level. SiniflariYukle fills them in that order and
    // StajOgrencileriniListele reads the class from 2 and the level from 3.
    m_siniflar = IsaretIzgarasi(
        this, QStringLiteral("spr_sinif"),
        {QStringLiteral(" "), QStringLiteral("Sınıflar"), QStringLiteral("Svy")}, {3, 10, 4});
    auto* sinifResimleri = new IsaretResimCifti(*m_siniflar, QStringLiteral("picSelect1"),
                                                QStringLiteral("picDeselect1"), this);

    // The empty head adds one more column after those named by StajGunuBasliklari; the width list
    // has to cover it as well.
    QStringList basliklar = StajGunuBasliklari();
    basliklar << QString();
    m_ogrenciler =
        SutunluListeIzgarasi(this, QStringLiteral("spr_ogrenci"), basliklar,
                             {3, 9, 12, 24, 7, 4, 5, 5, 5, 5, 5, 7, 7, 7, 7, 8, 4, 1}, true);
    // The column is hidden, not removed, so code that works on the grid can still read it and the
    // column numbers do not shift.
    m_ogrenciler->setColHidden(sg::Kayit, true);
    // The four boxes for typed days are columns 12 to 15. Column 16, the new total, is left out
    // because hucreDegisti computes it.
    for (int i = 0; i < 4; ++i)
        m_ogrenciler->setColumnType(sg::Yeni1 + i, grid::CellType::Text);
    // The signal keeps the new total in step with the typed days. Code that fills the grid in bulk
    // raises m_yukleniyor to mute the handler.
    connect(m_ogrenciler, &grid::SpreadGrid::cellChanged, this,
            &Frm_OgrenciStajGunleri::hucreDegisti);
    m_ogrenciResimleri = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect2"),
                                              QStringLiteral("picDeselect2"), this);
    // The work grid's heads stay empty: the layout reads a cell by its column number, and a
    // head reading "10" or "12" would be taken for that column.
    m_liste = SutunluListeIzgarasi(this, QStringLiteral("SPR_LISTE"),
                                   QStringList(sg::SutunSayisi, QString()), {}, true);
    // This grid is never shown; it only holds the ticked rows that Yazdir copies for the report.
    m_liste->hide();

    // The captions over columns 7 .. 11 and 12 .. 16 follow the columns
    // (grupBasliklariniYerlestir).
    m_kayitli = new QLabel(QStringLiteral("Kayıtlı Olan Bilgiler"), this);
    m_degisen = new QLabel(QStringLiteral("Değiştirilen Bilgiler"), this);
    for (QLabel* l : {m_kayitli, m_degisen}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
    }
    // The two captions are free labels that no layout places, so they must be moved by hand
    // whenever the columns move. Scrolling sideways and changing a column's width are two such
    // cases; resizeEvent and showEvent cover the others.
    connect(m_ogrenciler->table()->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &Frm_OgrenciStajGunleri::grupBasliklariniYerlestir);
    connect(m_ogrenciler->table()->horizontalHeader(), &QHeaderView::sectionResized, this,
            &Frm_OgrenciStajGunleri::grupBasliklariniYerlestir);

    QPushButton* goster = dugme(QStringLiteral("CMD_GOSTER"), QStringLiteral("Öğrencileri Göster"));
    QPushButton* kaydet = dugme(QStringLiteral("CMD_BILGILERI_KAYDET"),
                                QStringLiteral("DEĞİŞTİRİLEN BİLGİLERİ KAYDET"));
    auto* oncekiCerceve = new QGroupBox(
        QStringLiteral(" Bir Önceki Yıldan Bilgi Aktarma İşlemi (Ekranda Seçili Olan Öğrenciler "
                       "İçin) "),
        this);
    oncekiCerceve->setObjectName(QStringLiteral("FRA_LISTE"));
    QPushButton* onceki = dugme(QStringLiteral("CMD_ESKI_BILGILERI_GETIR"),
                                QStringLiteral("Seçili Öğrencilerin Bir Önceki Yıldan Bilgilerini "
                                               "Güncelle"));
    onceki->setParent(oncekiCerceve);
    (new QVBoxLayout(oncekiCerceve))->addWidget(onceki);
    QPushButton* yazdir = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("Yazdır"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("CMD_CIKIS"));
    connect(goster, &QPushButton::clicked, this, &Frm_OgrenciStajGunleri::StajOgrencileriniListele);
    connect(kaydet, &QPushButton::clicked, this, &Frm_OgrenciStajGunleri::StajSureleriniKaydet);
    connect(onceki, &QPushButton::clicked, this, &Frm_OgrenciStajGunleri::OncekiYildanGuncelle);
    connect(yazdir, &QPushButton::clicked, this, &Frm_OgrenciStajGunleri::Yazdir);

    m_listeTarihi = tarihKutusu(QStringLiteral("TXT_LISTE_TARIHI"));
    auto* tarihEtiketi = new QLabel(QStringLiteral("Liste Tarihi"), this);
    tarihEtiketi->setBuddy(m_listeTarihi);
    // One progress frame serves the listing, the saving and the takeover from the previous year.
    m_gosterge = baskiGostergesi(QString(), QStringLiteral("FRA_YAZDIR"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    auto* sinifAlti = new QHBoxLayout;
    sinifAlti->addWidget(sinifResimleri);
    sinifAlti->addWidget(goster, 1);
    sol->addLayout(sinifAlti);

    auto* sag = new QVBoxLayout;
    // Leaves a strip one caption high above the grid. grupBasliklariniYerlestir puts the captions
    // there; without the strip they would lie over whatever is above the grid.
    sag->addSpacing(m_kayitli->sizeHint().height());
    sag->addWidget(m_ogrenciler, 1);
    auto* ogrenciAlti = new QHBoxLayout;
    ogrenciAlti->addWidget(m_ogrenciResimleri);
    ogrenciAlti->addWidget(m_gosterge.cerceve);
    ogrenciAlti->addStretch();
    ogrenciAlti->addWidget(kaydet);
    sag->addLayout(ogrenciAlti);

    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 1);
    govde->addLayout(sag, 6);

    auto* alt = new QHBoxLayout;
    alt->addWidget(oncekiCerceve);
    alt->addStretch();
    alt->addWidget(tarihEtiketi);
    // The limit is measured in the current font from a text one character longer than a date such
    // as 01.09.2024, plus 16 pixels for the frame and margins.
    m_listeTarihi->setMaximumWidth(
        m_listeTarihi->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    alt->addWidget(m_listeTarihi);
    alt->addWidget(yazdir);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    duzen->addLayout(alt);
    resize(1260, 700);

    const QList<QWidget*> sira{m_siniflar, goster,        m_ogrenciler, kaydet,
                               onceki,     m_listeTarihi, yazdir,       cikis};
    for (qsizetype i = 1; i < sira.size(); ++i)
        setTabOrder(sira.at(i - 1), sira.at(i));
}

// Works out each caption's place from the live column positions, so it can be called at any time
// after kur() and as often as needed. Labels are children of the window, hence the mapping from
// the table's viewport to window coordinates.
void Frm_OgrenciStajGunleri::grupBasliklariniYerlestir()
{
    QTableWidget* t = m_ogrenciler->table();
    const auto yerlestir = [&](QLabel* etiket, int ilk, int son) {
        // Grid columns count from 1 and table columns from 0, hence the minus 1: column 7 is table
        // column 6. The viewport position already includes the scroll offset, so it may be
        // negative. If the first column starts at 300 and the last starts at 500 with a width of
        // 50, the caption is 250 wide.
        const int sol = t->columnViewportPosition(ilk - 1);
        const int sag = t->columnViewportPosition(son - 1) + t->columnWidth(son - 1);
        const QPoint nokta = t->viewport()->mapTo(this, QPoint(sol, 0));
        // The caption's lower edge meets the grid's top: with the grid at 80 and a caption 20
        // high, y is 60.
        const int y = m_ogrenciler->mapTo(this, QPoint(0, 0)).y() - etiket->sizeHint().height();
        etiket->setGeometry(nokta.x(), y, sag - sol, etiket->sizeHint().height());
    };
    yerlestir(m_kayitli, sg::Kayitli1, sg::KayitliToplam);
    yerlestir(m_degisen, sg::Yeni1, sg::YeniToplam);
}

void Frm_OgrenciStajGunleri::resizeEvent(QResizeEvent* olay)
{
    BelgePenceresi::resizeEvent(olay);
    grupBasliklariniYerlestir();
}

void Frm_OgrenciStajGunleri::showEvent(QShowEvent* olay)
{
    BelgePenceresi::showEvent(olay);
    // Before the window is shown the layout has not settled its final positions, so the captions
    // are placed again here.
    grupBasliklariniYerlestir();
}

void Frm_OgrenciStajGunleri::SiniflariYukle()
{
    // Emptying the list first lets the method be called again without doubling the classes. If the
    // read fails, the list stays empty.
    m_siniflar->setMaxRows(0);
    oku([this] {
        // Each class starts unticked with "0"; its code and level go to columns 2 and 3.
        for (const StajSinifi& s : StajSiniflari())
            SatirEkle(*m_siniflar, {QStringLiteral("0"), s.kod, s.seviye});
    });
}

void Frm_OgrenciStajGunleri::StajSuresiBasliklariniYaz()
{
    // Row 0 is the head row. The texts depend on the school's internship days, so they are written
    // after the grid exists, and Yazdir later copies them from here for the report.
    const QStringList basliklar = StajGunuSureBasliklari(OkulStajGunleri());
    for (int i = 0; i < basliklar.size(); ++i)
        m_ogrenciler->setText(0, sg::Yeni1 + i, basliklar.at(i));
}

bool Frm_OgrenciStajGunleri::ilerle(std::unique_ptr<UzunIslem>& islem, int k, int n,
                                    const QString& ad)
{
    // The frame is opened by the first call because the row count n is known only then. A run that
    // never reports a row therefore never opens it. The caller owns the pointer and closes the
    // frame by resetting it.
    if (!islem)
        islem = std::make_unique<UzunIslem>(UzunIslem::Cerceve{m_gosterge.cerceve, m_gosterge.cubuk,
                                                               m_gosterge.durum, m_gosterge.iptal},
                                            n);
    return islem->adim(k, ad);
}

void Frm_OgrenciStajGunleri::StajOgrencileriniListele()
{
    ui::BusyCursor bekle;
    // The old list goes before the ticks are looked at, so pressing the button with no class
    // ticked leaves an empty list, not the students of an earlier choice.
    m_ogrenciler->setMaxRows(0);
    QList<StajSinifi> secili;
    for (int r = 1; r <= m_siniflar->maxRows(); ++r)
        if (IsaretliMi(*m_siniflar, r))
            secili.append({m_siniflar->text(r, 2).trimmed(), m_siniflar->text(r, 3).trimmed()});
    if (secili.isEmpty())
        return;
    // Filling the rows changes cells in the watched columns. The flag keeps hucreDegisti from
    // recomputing a total for each cell of rows that are still being written.
    m_yukleniyor = true;
    {
        // The frame names each student listed; a listing the clerk stops leaves the list empty.
        UzunIslem islem({m_gosterge.cerceve, nullptr, m_gosterge.durum, m_gosterge.iptal}, 0);
        int n = 0;
        try {
            // The row callback returns nothing, so a stop leaves the reader by throwing
            // IslemDurduruldu, which is caught outside oku. The row list counts from 0 and the
            // columns from 1, hence AdSoyad - 1 for the name.
            oku([&] {
                StajGunuOgrencileriniOku(secili, [&](const QStringList& h) {
                    SatirEkle(*m_ogrenciler, h);
                    if (!islem.adim(++n, h.at(sg::AdSoyad - 1)))
                        throw IslemDurduruldu();
                });
            });
        } catch (const IslemDurduruldu&) {
            // The rows read before the stop are dropped, so a partial list can't be taken for the
            // whole class.
            m_ogrenciler->setMaxRows(0);
        }
    }
    // A stopped listing also gets here, so typing days updates the totals again afterwards.
    m_yukleniyor = false;
    m_ogrenciResimleri->eslestir(QStringLiteral("1"));
}

void Frm_OgrenciStajGunleri::hucreDegisti(int satir, int sutun)
{
    // Lets through only a typed day in columns 12 to 15 of a student row. Row 0 is excluded
    // because the headings are written there as cells too. The total in column 16 lies outside the
    // range, so writing it below does not set off this handler's work again.
    if (m_yukleniyor || satir < 1 || sutun < sg::Yeni1 || sutun > sg::Yeni1 + 3)
        return;
    m_ogrenciler->setText(satir, sg::YeniToplam,
                          QString::number(YeniStajToplami(*m_ogrenciler, satir)));
}

// The checks run from the right to write, through the clerk's consent and the ticks, to the typed
// values; the database is written only after all of them pass.
void Frm_OgrenciStajGunleri::StajSureleriniKaydet()
{
    if (!YazmaHakkiKontrol())
        return;
    if (!onayla(QStringLiteral("Staj Süreleri Kaydedilecektir.")))
        return;
    if (IsaretliSatirlar(*m_ogrenciler).isEmpty())
        return;
    // All the values are checked before the first one is written, so a single bad cell, such as
    // 40000, stops the save for every student and the message lists what to correct.
    if (const QStringList hatalar = GecersizStajGunleri(*m_ogrenciler); !hatalar.isEmpty()) {
        ui::messageBox(QStringLiteral("Staj süreleri boş ya da 0 ile 32767 arasında tam sayı "
                                      "olmalıdır. Hiçbir öğrenci kaydedilmedi:\n") +
                           hatalar.join(QLatin1Char('\n')),
                       ui::Buttons::Ok, ui::Icon::Warning, kUyari);
        return;
    }
    ui::BusyCursor bekle;
    StajKayitSonucu sonuc;
    std::unique_ptr<UzunIslem> islem;
    try {
        // The nuvri:: prefix is needed: inside the class the plain name means this method, which
        // hides the free function that does the saving. The callback passes ilerle's answer back,
        // so the clerk's stop reaches that function.
        sonuc = nuvri::StajSureleriniKaydet(*m_ogrenciler, [&](int k, int n, const QString& ad) {
            return ilerle(islem, k, n, ad);
        });
    } catch (const db::Error& hata) {
        // The progress frame is closed before the message box opens; otherwise it would stay on
        // the window behind it until the clerk answered.
        islem.reset();
        ui::messageBox(QStringLiteral("Staj süreleri kaydedilemedi; hiçbir değişiklik "
                                      "yazılmadı.\n") +
                           hata.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, kUyari);
        return;
    }
    islem.reset();
    // Rows whose student was not found don't count as an error: they are named to the clerk after
    // the run has ended.
    if (!sonuc.kaydedilmeyen.isEmpty())
        ui::messageBox(QStringLiteral("Şu satırların öğrencisi bulunamadı, staj süreleri "
                                      "kaydedilmedi:\n") +
                           sonuc.kaydedilmeyen.join(QLatin1Char('\n')),
                       ui::Buttons::Ok, ui::Icon::Warning, kUyari);
}

void Frm_OgrenciStajGunleri::OncekiYildanGuncelle()
{
    const QString yol = nuvri::OncekiYilVeritabani();
    // Without a previous year's database there is nothing to take over, so the method ends before
    // asking the question.
    if (yol.isEmpty())
        return;
    if (!onayla(QStringLiteral("Bir Önceki Yıldan Staj Süreleri Güncellenecektir.")))
        return;
    ui::BusyCursor bekle;
    // The takeover works on the student grid itself, so hucreDegisti is muted while it runs.
    m_yukleniyor = true;
    std::unique_ptr<UzunIslem> islem;
    try {
        // The prefix again picks the free function over this method of the same name. It receives
        // the grid and the path, and reports each row through ilerle.
        nuvri::OncekiYildanGuncelle(*m_ogrenciler, yol, [&](int k, int n, const QString& ad) {
            return ilerle(islem, k, n, ad);
        });
        islem.reset();
    } catch (const db::Error& hata) {
        islem.reset();
        ui::messageBox(QStringLiteral("Bir önceki yılın veritabanı okunamadı:\n") + yol +
                           QLatin1Char('\n') + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, kUyari);
    }
    // The error branch does not return, so the flag is lowered after a failed read as well and
    // typed days are added up again.
    m_yukleniyor = false;
}

void Frm_OgrenciStajGunleri::Yazdir()
{
    // The report reads the hidden grid, which now holds the ticked rows. The heads of that grid
    // are blank, so the headings are passed separately.
    IsaretlileriKopyala(*m_ogrenciler, *m_liste);
    QStringList basliklar;
    // Takes the five head texts of columns 12 to 16 as the window shows them, the four periods and
    // their total, so paper and screen agree.
    for (int c = sg::Yeni1; c <= sg::YeniToplam; ++c)
        basliklar << m_ogrenciler->text(0, c);
    AR_OgrenciStajGunleri isleyici(*m_liste, basliklar, m_listeTarihi->text());
    BelgeyiOnizle(QStringLiteral("contracts"), AR_OgrenciStajGunleri::raporAdi(), isleyici,
                  QStringLiteral("OGRETMEN_GOREV_FORMU"), this);
}

} // namespace nuvri
