// The cards with the student's photo.
#include "students/photos/FotografliKartlar.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/DateHelpers.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/OkulLogosu.h"
#include "students/documents/BelgeFotograflari.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

// ---- introduction card with photo ----------------------------------------------------------

Act_OgrenciTanitim_Karti2::Act_OgrenciTanitim_Karti2(const grid::SpreadGrid& ogrenciler, QString aciklama,
                                                     bool mudurImzalar)
    : Act_OgrenciTanitim_Karti(ogrenciler, {}), m_aciklama(std::move(aciklama)), m_mudur(mudurImzalar)
{
}

// Calls the grid handler's reportStart by its qualified name, so the step that
// Act_OgrenciTanitim_Karti would take here is passed over. The note and the signer are the same
// for the whole run, so they are written once at the start instead of for each student.
void Act_OgrenciTanitim_Karti2::reportStart(report::Report& rapor)
{
    // The date keeps its printed blank for a handwritten one.
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    BelgeAlaniYaz(rapor, QStringLiteral("FLD_ACIKLAMA1"), m_aciklama);
    // Name and title are set together in both branches. A new kind of signer has to write both
    // fields too, or a card would show one person's name over another's title.
    if (m_mudur) {
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_KOORD_MUDUR"), kurumAyarlari().gMudurAdi);
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_KOORD_UNVAN"), QStringLiteral("Okul Müdürü"));
    } else {
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_KOORD_UNVAN"), QStringLiteral("Koordinatör Müdür Yrd."));
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_KOORD_MUDUR"), kurumAyarlari().gKoordMudur);
    }
}

ogrenci_tanitim_karti_fotografli::ogrenci_tanitim_karti_fotografli(QWidget* parent)
    : BelgePenceresi(QStringLiteral("ogrenci_tanitim_karti_fotografli"), parent)
{
    QLabel* baslik = baslikEtiketi(QStringLiteral("Fotoğraflı Öğrenci Tanıtım Kartı"));
    // The extra heading and its width 12 describe one column after the standard student columns.
    // The row filling below appends the insurance entry date after the cells of
    // StandartOgrenciHucreleri, so the extra columns and the appended cells must keep the same
    // number and order.
    m_ogrenciler = OgrenciIzgarasi(this, QStringLiteral("v1"), {QStringLiteral("SİGORTA GİRİŞ")}, {12});
    // Row 0 is the heading row and columns count from 1, so these two calls replace captions and
    // touch no student.
    m_ogrenciler->setText(0, 1, QStringLiteral("S"));
    m_ogrenciler->setText(0, 7, QStringLiteral("ALANI/DALI"));
    BaslikSiralamasiKur(*m_ogrenciler, 10);

    QPushButton* hepsi =
        isaretDugmesi(*m_ogrenciler, QStringLiteral("Command4"), QStringLiteral("&Tümü İşaretli"));
    m_tarih = tarihKutusu(QStringLiteral("wtarih"));
    m_aciklama = new QLineEdit(this);
    m_aciklama->setObjectName(QStringLiteral("TXT_ACIKLAMA"));
    auto* onay = new QGroupBox(QStringLiteral("ONAY"), this);
    // Index 0 is the principal and index 1 the deputy. Yazdir asks index 0 alone, so whenever the
    // principal isn't ticked, also when neither button is, the card is signed by the coordinator
    // deputy.
    m_onay[0] = new QRadioButton(QStringLiteral("Müdür"), onay);
    m_onay[0]->setObjectName(QStringLiteral("OPT_ONAY_0"));
    m_onay[1] = new QRadioButton(QStringLiteral("Müdür Yardımcısı"), onay);
    m_onay[1]->setObjectName(QStringLiteral("OPT_ONAY_1"));
    auto* onaySirasi = new QHBoxLayout(onay);
    onaySirasi->addWidget(m_onay[0]);
    onaySirasi->addWidget(m_onay[1]);
    QPushButton* listeAl = dugme(QStringLiteral("Command2"), QStringLiteral("&Liste Al"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(listeAl, &QPushButton::clicked, this, &ogrenci_tanitim_karti_fotografli::Yazdir);

    auto* bilgiler = new QHBoxLayout;
    bilgiler->addWidget(new QLabel(QStringLiteral("Liste Tarihi"), this));
    bilgiler->addWidget(m_tarih);
    bilgiler->addWidget(new QLabel(QStringLiteral("AÇIKLAMA"), this));
    bilgiler->addWidget(m_aciklama, 1);
    bilgiler->addWidget(onay);

    auto* alt = new QHBoxLayout;
    alt->addWidget(hepsi);
    alt->addStretch();
    alt->addWidget(listeAl);
    alt->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addLayout(bilgiler);
    duzen->addLayout(alt);
    resize(1100, 640);

    ac();
    // Every student of the school, also those without a class or workplace.
    oku([this] {
        // No WHERE clause, so the window opens with the full list in number order and the ticks
        // alone decide who is printed. A null insurance date goes through NullTrim before
        // Tarih_Noktala formats it.
        db::Recordset rs = ogrenciDb().openRecordset(
            QStringLiteral("SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"), db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            SatirEkle(*m_ogrenciler, StandartOgrenciHucreleri(rs)
                                         << Tarih_Noktala(NullTrim(rs.field(QStringLiteral("ogr_sigorta_giris_tarihi")))));
    });
}

void ogrenci_tanitim_karti_fotografli::Yazdir()
{
    // Note and signer are read from the window at this moment and kept in the handler, while the
    // students come from the grid itself. The handler is a local object handed over by reference,
    // so it ends with this method.
    Act_OgrenciTanitim_Karti2 isleyici(*m_ogrenciler, m_aciklama->text(), m_onay[0]->isChecked());
    BelgeyiOnizle(QStringLiteral("students"), Act_OgrenciTanitim_Karti2::raporAdi(), isleyici,
                  Act_OgrenciTanitim_Karti::disaAktarmaAdi(), this);
}

// ---- internship identity card ----------------------------------------------------------------

namespace kimlik_sutunu {
// Column numbers of the SPR_OGRENCI grid, counted from 1 in the order of the headings in
// Frm_Kimlik_Karti: "TC Kimlik No" is the third heading, "İşletme Adı" the tenth. Moving a column
// there without changing these numbers would print the wrong cell on the card.
constexpr int Tc = 3;
constexpr int Alan = 6;
constexpr int Dal = 7;
constexpr int Adi = 8;
constexpr int Soyadi = 9;
constexpr int Isletme = 10;
}  // namespace kimlik_sutunu

int YanYanaKart(report::Report& rapor, int kartGenisligi)
{
    // Works in twips and drops the fraction, as a card can't be cut. With 10000 twips between the
    // margins, a card of 3000 gives 3.33 and so 3 across; one of 12000 gives 0.83, cut to 0 and
    // raised to 1. The inner max keeps a width of 0 from being a divisor.
    const report::Layout& l = rapor.layout();
    const double genislik = report::pageSizeTwips(l.paper()).width() - l.margins().left - l.margins().right;
    return std::max(1, static_cast<int>(genislik / std::max(1, kartGenisligi)));
}

AR_Kimlik_Karti_6::AR_Kimlik_Karti_6(const grid::SpreadGrid& ogrenciler, bool isletmeli)
    : IzgaraBelgeIsleyicisi(ogrenciler), m_isletmeli(isletmeli)
{
}

void AR_Kimlik_Karti_6::initialize(report::Report& rapor)
{
    // The frame and what lies to its right of the band decide how many cards stand across.
    int genislik = 0;
    // Finds the right edge of the outermost control, measured from the left edge of the band, so a
    // gap before the first control counts as part of the card. right() of a QRect is the last
    // pixel inside it, hence the + 1: left 100 and width 2000 give 2099, and the card is 2100
    // wide.
    for (const auto& c : rapor.layout().detail().controls())
        genislik = std::max(genislik, c->rect().right() + 1);
    rapor.layout().detail().setColumnCount(YanYanaKart(rapor, genislik));
}

void AR_Kimlik_Karti_6::reportStart(report::Report& rapor)
{
    IzgaraBelgeIsleyicisi::reportStart(rapor);
    const OnayBasliklari& b = onayBasliklari();
    // Counts from 1 because the field names do: i = 2 puts gBaslik[2] into LBL_BASLIK2. Headings
    // and logo are common to all cards, so they are set here and not in satiriDoldur.
    for (int i = 1; i <= 3; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("LBL_BASLIK%1").arg(i), b.gBaslik[i]);
    BelgeResmiYaz(rapor, QStringLiteral("IMG_LOGO"), OkulLogoYolu());
}

void AR_Kimlik_Karti_6::satiriDoldur(report::Report& rapor, const IsaretliSatirOkuyucu& satir)
{
    // Runs for each card. Name and surname come from their own columns 8 and 9, because the joined
    // text in column 4 can't be split reliably when someone has two first names.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ADI"), satir.hucre(kimlik_sutunu::Adi));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SOYADI"), satir.hucre(kimlik_sutunu::Soyadi));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ALANI"), satir.hucre(kimlik_sutunu::Alan));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_DALI"), satir.hucre(kimlik_sutunu::Dal));
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_GOREVI"), QStringLiteral("STAJYER"));
    // The same flag makes raporAdi() choose the AR_Kimlik_Karti_6_1 layout, so the workplace is
    // written just when that layout is in use.
    if (m_isletmeli)
        BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME"), satir.hucre(kimlik_sutunu::Isletme));
    // The ".jpg" photo only.
    BelgeResmiYaz(rapor, QStringLiteral("IMG_RESIM"), OgrenciFotoJpg(satir.hucre(kimlik_sutunu::Tc)));
}

Frm_Kimlik_Karti::Frm_Kimlik_Karti(QWidget* parent) : BelgePenceresi(QStringLiteral("Frm_Kimlik_Karti"), parent)
{
    setWindowTitle(QStringLiteral("ÖĞRENCİ STAJ KİMLİK KARTI BASIMI"));
    QLabel* baslik = baslikEtiketi(QStringLiteral("ÖĞRENCİ STAJ KİMLİK KARTI BASIMI"));
    // Column 1 holds the tick and column 2 the class name; Goster reads its keys from column 2.
    m_siniflar = IsaretIzgarasi(this, QStringLiteral("SPR_SINIF"), {QStringLiteral("."), QStringLiteral("SINIFLAR")},
                                {3, 10});
    m_sinifResimleri =
        new IsaretResimCifti(*m_siniflar, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), this);
    QPushButton* goster = dugme(QStringLiteral("CMD_GOSTER"), QStringLiteral("ÖĞRENCİLERİ GÖSTER"));

    // Headings, widths and the cells added in Goster are three lists of ten that must stay in
    // step, and kimlik_sutunu counts on the same order. ADI and SOYADI repeat the joined name in
    // parts for the card.
    m_ogrenciler = IsaretIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("s"), QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"),
         QStringLiteral("Adı ve Soyadı"), QStringLiteral("Sınıfı"), QStringLiteral("Alanı"), QStringLiteral("Dalı"),
         QStringLiteral("ADI"), QStringLiteral("SOYADI"), QStringLiteral("İşletme Adı")},
        {3, 9, 15, 24, 7, 18, 18, 12, 12, 24});
    m_ogrenciResimleri =
        new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect5"), QStringLiteral("picDeselect5"), this);
    m_isletmeli = new QCheckBox(QStringLiteral("İşletme Adı Çıksın"), this);
    m_isletmeli->setObjectName(QStringLiteral("CHK_ISLETME_ADI_CIKSIN"));
    QPushButton* yazdir = dugme(QStringLiteral("CMD_YAZDIR"), QStringLiteral("YAZDIR"));
    QPushButton* cikis = dugme(QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));
    connect(goster, &QPushButton::clicked, this, &Frm_Kimlik_Karti::Goster);
    connect(yazdir, &QPushButton::clicked, this, &Frm_Kimlik_Karti::Yazdir);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    sol->addWidget(m_sinifResimleri, 0, Qt::AlignLeft);
    sol->addWidget(goster);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_ogrenciResimleri, 0, Qt::AlignLeft);
    alt->addWidget(m_isletmeli);
    alt->addStretch();
    alt->addWidget(yazdir);
    alt->addWidget(cikis);
    sag->addLayout(alt);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 1);
    govde->addLayout(sag, 5);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(govde, 1);
    resize(1120, 640);

    ac();
    FormuEkranaOrtala(this);
    // The classes are listed in trimmed form, which is why Goster trims the stored class before
    // comparing. The student grid stays empty until Goster runs.
    isaretIzgarasiniDoldur(*m_siniflar, [] { return OgrenciSiniflari(SinifListesi::Kirpilmis); });
}

void Frm_Kimlik_Karti::Goster()
{
    ui::BusyCursor kum;
    const QStringList siniflar = IsaretliAnahtarlar(*m_siniflar, 2, IsaretOkuma::Kirpilmis);
    // The order of the fields matters: the rows are read below by position, from r.at(0) for the
    // number to r.at(7) for the workplace.
    QString sql = QStringLiteral("SELECT Ogr_Numarasi, ogr_mernis, Ogr_Adi, ogr_soyadi, Ogr_Sinif, ogr_bolum_adi, "
                                 "ogr_dali, ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi");
    QVariantList parametreler;
    // One placeholder is added for each ticked class, and its value goes into parametreler in the
    // same order: "11A" and "12B" give IN (?,?) with two values. With nothing ticked the whole
    // condition is left out, since an empty IN () would match no student.
    if (!siniflar.isEmpty()) {
        QStringList yerler;
        for (const QString& s : siniflar) {
            yerler << QStringLiteral("?");
            parametreler << s;
        }
        // COALESCE turns a null class into an empty text, and TRIM lets a class stored as "11A "
        // match the trimmed "11A" from the grid.
        sql += QStringLiteral(" WHERE TRIM(COALESCE(Ogr_Sinif, '')) IN (") + yerler.join(QLatin1Char(',')) +
               QLatin1Char(')');
    }
    sql += QStringLiteral(" ORDER BY Ogr_Sinif, Ogr_Numarasi");
    // Emptied before reading, as SatirEkle appends and the students of the previous choice would
    // otherwise stay above the new ones.
    m_ogrenciler->setMaxRows(0);
    oku([&] {
        for (const QVariantList& r : ogrenciDb().rows(sql, parametreler)) {
            const QString adi = NullTrim(r.at(2));
            const QString soyadi = NullTrim(r.at(3));
            // The number as stored ("12A" stays "12A").
            SatirEkle(*m_ogrenciler, {QStringLiteral("0"), NullTrim(r.at(0)), NullTrim(r.at(1)),
                                      adi + QLatin1Char(' ') + soyadi, NullTrim(r.at(4)), NullTrim(r.at(5)),
                                      NullTrim(r.at(6)), adi, soyadi, NullTrim(r.at(7))});
        }
    });
    // The new rows all start with the mark "0", so the picture pair is set to the same value after
    // the refill.
    m_ogrenciResimleri->eslestir(QStringLiteral("0"));
}

void Frm_Kimlik_Karti::Yazdir()
{
    // The tick box is read once, here. The handler then derives the layout name and the export
    // name from it, so the two can't differ within one printout.
    AR_Kimlik_Karti_6 isleyici(*m_ogrenciler, m_isletmeli->isChecked());
    BelgeyiOnizle(QStringLiteral("students"), isleyici.raporAdi(), isleyici, isleyici.raporAdi(), this);
}

}  // namespace nuvri
