// The workplace and student statistics: the two windows, the counts behind them and the two
// layouts.
#include "workplaces/lists/IsletmeIstatistigi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciListeleri.h"
#include "workplaces/lists/ListeYardimcilari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

namespace {

// Counts girls and boys by workplace and field, shows the counts in a narrow or a wide window and
// prints them. Ticks in the three grids choose what is counted; IsletmeAlanSayimlari::say reads
// the students in one grouped query, and SonucuDoldur writes the counts as text into the result
// grid. IstatistikRaporu reads that grid back row by row and gathers the footer sums, so ListeAl
// must fill the grid before it starts the report. Toplamlar makes its own count and goes straight
// to the totals grid, without the result grid.
constexpr int kToplamSatiri = 3;

// A whole number of a text; anything else is 0.
qint64 tamSayi(const QString& metin)
{
    bool tamam = false;
    // Outer blanks are allowed and a sign is kept. Empty text, "12a" or a number too large for 64
    // bits fails the conversion and gives 0.
    const qint64 deger = metin.trimmed().toLongLong(&tamam);
    return tamam ? deger : 0;
}

} // namespace

// Three girls and five boys become "3:5", the form that oku takes apart again. The two must change
// together, because the report gets its counts from such cells.
QString KizErkek::metin() const
{
    // Written out rather than through arg(): a grid of workplaces by fields makes one per cell.
    return QString::number(kiz) + u':' + QString::number(erkek);
}

// "3:5" gives 3 girls and 5 boys. Text without a colon counts as girls alone, so "7" gives 7 and
// 0. Only the first colon splits: in "3:5:1" the right part "5:1" is no number and becomes 0.
KizErkek KizErkek::oku(const QString& metin)
{
    const qsizetype ayrac = metin.indexOf(QLatin1Char(':'));
    if (ayrac < 0)
        return {tamSayi(metin), 0};
    return {tamSayi(metin.left(ayrac)), tamSayi(metin.mid(ayrac + 1))};
}

// hepsi is added on its own and not worked out from the other two, since it also covers students
// whose sex is neither K nor E.
AlanSayimi& AlanSayimi::operator+=(const AlanSayimi& o)
{
    kiz += o.kiz;
    erkek += o.erkek;
    hepsi += o.hepsi;
    return *this;
}

IsletmeAlanSayimlari IsletmeAlanSayimlari::say(const SayimKosulu& kosul)
{
    // In SQLite a comparison yields 1 or 0, so each SUM counts the rows where it holds. The
    // coalesce turns null into empty text, which keeps nulls out of the sums and the groups.
    // "WHERE 1" lets every condition below be added with AND.
    QString sql = QStringLiteral("SELECT trim(coalesce(ogr_calistigi_isyerinin_adi, '')), "
                                 "trim(coalesce(ogr_bolum_adi, '')), "
                                 "SUM(trim(coalesce(ogr_cinsiyeti, '')) = 'K'), "
                                 "SUM(trim(coalesce(ogr_cinsiyeti, '')) = 'E'), "
                                 "COUNT(*) FROM OgrenciBilgisi WHERE 1");
    QVariantList parametreler;
    // An empty list means no filter on the branch. Otherwise there is one placeholder per name, so
    // three names give "IN (?, ?, ?)". The values must be added in the order of their
    // placeholders: branches first, then the day.
    if (!kosul.dallar.isEmpty()) {
        sql += QStringLiteral(" AND trim(coalesce(ogr_dali, '')) COLLATE TR IN (%1)")
                   .arg(QStringList(kosul.dallar.size(), QStringLiteral("?"))
                            .join(QStringLiteral(", ")));
        for (const QString& dal : kosul.dallar)
            parametreler << dal.trimmed();
    }
    // Keeps students with no leaving day and those who leave on the given day or later. Left as
    // ddmmyyyy, the text would compare by day of the month first and put the 2nd of a month before
    // the 3rd of an earlier one.
    if (kosul.gun) {
        // ddmmyyyy turned round to yyyymmdd compares as the day it names.
        sql +=
            QStringLiteral(" AND (trim(coalesce(ogr_calistigi_isden_ayrilis_tarihi, '')) = '' OR "
                           "substr(trim(ogr_calistigi_isden_ayrilis_tarihi), 5, 4) || "
                           "substr(trim(ogr_calistigi_isden_ayrilis_tarihi), 3, 2) || "
                           "substr(trim(ogr_calistigi_isden_ayrilis_tarihi), 1, 2) >= ?)");
        parametreler << kosul.gun->toString(QStringLiteral("yyyyMMdd"));
    }
    // Stricter than the day condition: a student with any leaving day drops out, even one still to
    // come.
    if (kosul.ayrilmamis)
        sql += QStringLiteral(" AND trim(coalesce(ogr_calistigi_isden_ayrilis_tarihi, '')) = ''");
    // The numbers mean the first two selected columns, workplace and field. Moving columns in the
    // SELECT means changing this and the s.at() positions below.
    sql += QStringLiteral(" GROUP BY 1, 2");

    IsletmeAlanSayimlari sonuc;
    // The rows repeat few names: each is turned into its key once.
    QHash<QString, QString> anahtarlar;
    // The reference points into the hash and a later insert may break it, so a key has to be used
    // before the next one is asked for.
    const auto anahtarOf = [&anahtarlar](const QString& ad) -> const QString& {
        auto it = anahtarlar.find(ad);
        if (it == anahtarlar.end())
            it = anahtarlar.insert(ad, anahtar(ad));
        return *it;
    };
    for (const QVariantList& s : ogrenciDb().rows(sql, parametreler)) {
        const QString alan = s.at(1).toString();
        // SQL groups by exact spelling, while the keys ignore case. "Metal" with 2 girls and
        // "METAL" with 1 are two rows here but land in one entry with 3 girls.
        AlanKaydi& kayit = sonuc.m_isletmeler[anahtarOf(s.at(0).toString())][anahtarOf(alan)];
        // A group has at least one student, so hepsi is 0 only for an entry just made. The first
        // spelling met therefore becomes the name that alanlar gives out.
        if (kayit.sayim.hepsi == 0)
            kayit.ad = alan;
        kayit.sayim += AlanSayimi{s.at(2).toLongLong(), s.at(3).toLongLong(), s.at(4).toLongLong()};
    }
    return sonuc;
}

// Entries are stored under this key, so a caller of anahtarlaSayim has to pass its names through
// here first; a raw name could miss its entry.
QString IsletmeAlanSayimlari::anahtar(const QString& ad)
{
    // Trimmed, in Turkish capitals: names equal in the database's Turkish order are one key.
    return TurkceBuyukHarf(ad.trimmed());
}

// Takes names as written and makes both keys on each call. Loops over many cells do better to
// prepare the keys once and call anahtarlaSayim.
AlanSayimi IsletmeAlanSayimlari::sayim(const QString& isletme, const QString& alan,
                                       bool herAlan) const
{
    return anahtarlaSayim(anahtar(isletme), anahtar(alan), herAlan);
}

AlanSayimi IsletmeAlanSayimlari::anahtarlaSayim(const QString& isletmeAnahtari,
                                                const QString& alanAnahtari, bool herAlan) const
{
    // An unknown workplace or field is no error: it simply has no students, and zeros come back.
    const auto i = m_isletmeler.constFind(isletmeAnahtari);
    if (i == m_isletmeler.cend())
        return {};
    if (!herAlan) {
        const auto a = i->constFind(alanAnahtari);
        return a == i->cend() ? AlanSayimi{} : a->sayim;
    }
    // The sum over all fields takes in the entry with an empty name too, that is, students without
    // a field.
    AlanSayimi toplam;
    for (const AlanKaydi& k : *i)
        toplam += k.sayim;
    return toplam;
}

// Gives the fields that have students at this workplace, under their stored spelling; an unknown
// workplace gives an empty list.
std::vector<std::pair<QString, AlanSayimi>>
IsletmeAlanSayimlari::alanlar(const QString& isletme) const
{
    std::vector<std::pair<QString, AlanSayimi>> sonuc;
    const auto i = m_isletmeler.constFind(anahtar(isletme));
    if (i == m_isletmeler.cend())
        return sonuc;
    for (const AlanKaydi& k : *i)
        sonuc.emplace_back(k.ad, k.sayim);
    // A QHash keeps no order of its own, so without the sort the fields could come out differently
    // from run to run.
    std::sort(sonuc.begin(), sonuc.end(), [](const auto& a, const auto& b) {
        return db::compareTurkish(a.first, b.first) < 0;
    });
    return sonuc;
}

// IstatistikRaporu::fetchData picks the footer line by these letters, so a change here has to be
// made there as well. A type other than "1" or "0" becomes "?".
QString IsletmeTuruHarfi(const QString& tip)
{
    if (tip == QLatin1String("1"))
        return QStringLiteral("K");
    if (tip == QLatin1String("0"))
        return QStringLiteral("Ö");
    return QStringLiteral("?");
}

// ---- window ----

IsletmeIstatistikPenceresi::IsletmeIstatistikPenceresi(const QString& ad, IstatistikBicimi bicim,
                                                       QWidget* ust)
    : BelgePenceresi(ad, ust), m_bicim(bicim)
{
    // Both windows are built here. The narrow one shows the staff column and adds double click and
    // search by typing to the field grid; the wide one lets Enter add workplace rows.
    const bool dar = bicim == IstatistikBicimi::Dar;
    QLabel* baslik =
        baslikEtiketi(dar ? QStringLiteral("İşletme ve Öğrenci İstatistiği -1       (Dar Form)")
                          : QStringLiteral("İşletme ve Öğrenci İstatistiği -2      (Geniş Form)"));
    baslik->setObjectName(QStringLiteral("Label1"));

    m_alanlar =
        IsaretIzgarasi(this, QStringLiteral("v3"),
                       {QStringLiteral("."), QString(), QStringLiteral("ALAN")}, {3, 0, 26});
    m_dallar = IsaretIzgarasi(this, QStringLiteral("vaSprDal"),
                              {QStringLiteral("."), QString(), QStringLiteral("DAL")}, {3, 0, 26});
    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v1"),
                                  {QStringLiteral("."), QStringLiteral("İŞLETME ADI"),
                                   QStringLiteral("TİP"), QStringLiteral("PERS.")},
                                  {3, 30, 4, 6});
    // The name sits in column 3 of both grids, and that is the column the rest of the code reads.
    for (grid::SpreadGrid* g : {m_alanlar, m_dallar})
        g->setColHidden(2, true);
    // The column is hidden but still filled, because SonucuDoldur copies the staff number from it
    // in both forms.
    if (!dar)
        m_isletmeler->setColHidden(4, true);

    m_sonuc = new grid::SpreadGrid(this);
    m_sonuc->setObjectName(QStringLiteral("Spr1"));
    m_sonuc->setMaxCols(3);
    m_sonuc->setMaxRows(1);
    m_sonuc->setText(0, istatistik_sutunu::Isletme, QStringLiteral("İŞLETME ADI"));
    m_sonuc->setText(0, istatistik_sutunu::Tur, QStringLiteral("K Ö"));
    m_sonuc->setText(0, istatistik_sutunu::Personel, QStringLiteral("P S"));
    m_sonuc->setColWidth(istatistik_sutunu::Isletme, 24);
    m_sonuc->setColWidth(istatistik_sutunu::Tur, 4);
    m_sonuc->setColWidth(istatistik_sutunu::Personel, 5);
    SpreadRenkleri(*m_sonuc);

    m_toplam = new grid::SpreadGrid(this);
    m_toplam->setObjectName(QStringLiteral("toplam"));
    m_toplam->setMaxRows(kToplamSatiri);
    m_toplam->setMaxCols(ToplamSutunSayisi);
    m_toplam->setText(1, 0, QStringLiteral("Özel işletme"));
    m_toplam->setText(2, 0, QStringLiteral("Kamu İşletme"));
    m_toplam->setText(3, 0, QStringLiteral("TOPLAM"));
    // Field f owns columns 3f-2, 3f-1 and 3f for girls, boys and total: 1 to 3 for the first, 49
    // to 51 for the seventeenth. Columns 52 to 54 hold the sums across, and Toplamlar counts on
    // the same layout.
    for (int f = 1; f <= 17; ++f) {
        m_toplam->setText(0, 3 * f - 2, QStringLiteral("%1.Alan K").arg(f));
        m_toplam->setText(0, 3 * f - 1, QStringLiteral("%1.Alan E").arg(f));
        m_toplam->setText(0, 3 * f, QStringLiteral("%1.Alan T").arg(f));
    }
    m_toplam->setText(0, 52, QStringLiteral("Toplam K"));
    m_toplam->setText(0, 53, QStringLiteral("Toplam E"));
    m_toplam->setText(0, 54, QStringLiteral("Toplam T"));
    for (int sutun = 1; sutun <= ToplamSutunSayisi; ++sutun) {
        m_toplam->setColumnType(sutun, grid::CellType::Static);
        m_toplam->setColWidth(sutun, 9);
    }
    SpreadRenkleri(*m_toplam);

    auto* alanResim = new IsaretResimCifti(*m_alanlar, QStringLiteral("SelectAlan"),
                                           QStringLiteral("DeselectAlan"), this);
    auto* dalResim = new IsaretResimCifti(*m_dallar, QStringLiteral("SelectDal"),
                                          QStringLiteral("DeselectDal"), this);
    auto* isletmeResim = new IsaretResimCifti(*m_isletmeler, QStringLiteral("SelectIsletme"),
                                              QStringLiteral("DeselectIsletme"), this);

    // This is only text. The limit applied is alanSiniri(), so a change to one needs the other.
    auto* not_ = new QLineEdit(dar ? QStringLiteral(" NOT: En çok 9 Alan Seçilebilir.")
                                   : QStringLiteral(" NOT: En çok 14 Alan Seçilebilir."),
                               this);
    not_->setObjectName(QStringLiteral("Text1"));
    not_->setReadOnly(true);

    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* toplamlar = dugme(QStringLiteral("Command2"), QStringLiteral("TOPLAMLAR"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));
    connect(listeAl, &QPushButton::clicked, this, &IsletmeIstatistikPenceresi::ListeAl);
    connect(toplamlar, &QPushButton::clicked, this, &IsletmeIstatistikPenceresi::Toplamlar);

    // Only a click in the tick column counts. Branches are held to the same limit as fields.
    for (grid::SpreadGrid* g : {m_alanlar, m_dallar})
        connect(g, &grid::SpreadGrid::buttonClicked, this, [this, g](int satir, int sutun) {
            if (sutun == 1)
                IsaretSiniriUygula(*g, satir);
        });
    if (dar) {
        connect(m_alanlar, &grid::SpreadGrid::doubleClicked, this, [this](int satir, int) {
            if (satir < 1 || satir > m_alanlar->maxRows())
                return;
            // Only "0" turns into "1"; any other content, a blank included, becomes "0". This
            // handler does not call IsaretSiniriUygula itself, which is one reason why
            // SonucuDoldur counts the ticks again.
            m_alanlar->setText(satir, 1,
                               m_alanlar->text(satir, 1) == QLatin1String("0")
                                   ? QStringLiteral("1")
                                   : QStringLiteral("0"));
        });
        connect(m_alanlar, &grid::SpreadGrid::characterTyped, this,
                [this](int, int sutun, const QString& metin) {
                    // The search starts at row 1 of the column typed in; without a match the
                    // current cell stays where it is.
                    const int satir = m_alanlar->findRowStartingWith(metin, sutun, 1);
                    if (satir > 0)
                        m_alanlar->goToCell(satir, sutun);
                });
    } else {
        EnterIleSatirEklensin(*m_isletmeler);
    }

    auto izgaraVeResim = [](grid::SpreadGrid* g, QWidget* resim) {
        auto* satir = new QHBoxLayout;
        satir->addWidget(g, 1);
        satir->addWidget(resim, 0, Qt::AlignTop);
        return satir;
    };
    auto* sol = new QVBoxLayout;
    sol->addLayout(izgaraVeResim(m_alanlar, alanResim), 3);
    sol->addLayout(izgaraVeResim(m_dallar, dalResim), 2);
    auto* orta = new QVBoxLayout;
    orta->addLayout(izgaraVeResim(m_isletmeler, isletmeResim), 1);
    orta->addWidget(not_);
    auto* ust_ = new QHBoxLayout;
    ust_->addLayout(sol, 2);
    ust_->addLayout(orta, 3);
    ust_->addWidget(m_sonuc, 3);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(toplamlar);
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust_, 1);
    duzen->addWidget(m_toplam);
    duzen->addLayout(dugmeler);
    m_toplam->setMinimumHeight(130);
    m_toplam->setMaximumHeight(150);
    PencereBoyutu(this, 1280, 760);

    ac();
    doldur();
    // Cleared last, because until then IsaretSiniriUygula returns at once and the grids can be
    // filled without ticks being taken away.
    m_yukleniyor = false;
}

void IsletmeIstatistikPenceresi::doldur()
{
    ui::BusyCursor bekle;
    oku([this] {
        IsaretIzgarasiDoldur(*m_alanlar, AlanAdlari(), 3);
        m_isletmeler->setMaxRows(0);
        // Workplaces start unticked. Column 3 keeps the raw type code, since Toplamlar compares it
        // with "0" and "1" and IsletmeTuruHarfi turns it into a letter.
        for (const IsletmeKarti& k : IsletmeKartlari())
            SatirEkle(*m_isletmeler, {QStringLiteral("0"), k.gIsletmeAdi, k.gIsletmeTipi,
                                      SifirsizSayi(k.gIsletmePersonelSayisi)});
        IsaretIzgarasiDoldur(*m_dallar, DalAdlari(), 3);
    });
}

// Keeps the clicked row and the topmost other ticks up to the limit, and clears the rest. With a
// limit of 9, rows 1 to 9 ticked and row 12 clicked, kalan starts at 8: rows 1 to 8 use it up, row
// 9 is cleared and row 12 stays.
void IsletmeIstatistikPenceresi::IsaretSiniriUygula(grid::SpreadGrid& izgara, int tiklanan)
{
    if (m_yukleniyor)
        return;
    // One place is held for the clicked row, even if the click has just removed its tick.
    int kalan = alanSiniri() - 1;
    for (int satir = 1; satir <= izgara.maxRows(); ++satir) {
        if (satir == tiklanan || izgara.text(satir, 1) != QLatin1String("1"))
            continue;
        if (kalan > 0)
            --kalan;
        else
            izgara.setText(satir, 1, QStringLiteral("0"));
    }
}

// Builds the grid that the report reads: row 1 holds the field names and each ticked workplace
// follows from row 2. Returns false, and so stops the print, when no field is ticked, too many
// are, or the database fails.
bool IsletmeIstatistikPenceresi::SonucuDoldur(const QDate& bugun)
{
    // Cut back before any check, so a run that stops early does not leave the columns of the one
    // before.
    m_sonuc->setMaxRows(0);
    m_sonuc->setMaxCols(3);
    m_sonuc->setMaxRows(1);
    QStringList alanlar;
    for (const int satir : IsaretliSatirlar(*m_alanlar))
        alanlar << m_alanlar->text(satir, 3);
    if (alanlar.isEmpty())
        return false;
    // Fields over the limit would have no place in the layout, so the user is asked to untick some
    // rather than have them dropped silently.
    if (alanlar.size() > alanSiniri()) {
        ui::messageBox(QStringLiteral("En çok %1 alan seçilebilir; %2 alan işaretli.\n"
                                      "Lütfen işaretli alanların sayısını azaltınız.")
                           .arg(alanSiniri())
                           .arg(alanlar.size()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    }
    // Three fixed columns come first, so four fields make seven columns and the fields begin at
    // column 4.
    m_sonuc->setMaxCols(3 + static_cast<int>(alanlar.size()));
    for (int k = 0; k < alanlar.size(); ++k) {
        m_sonuc->setText(0, istatistik_sutunu::IlkAlan + k, QStringLiteral("%1. ALAN").arg(k + 1));
        m_sonuc->setText(1, istatistik_sutunu::IlkAlan + k, alanlar.at(k));
    }

    ui::BusyCursor bekle;
    try {
        // One query serves the whole grid, and each cell after it is a lookup in memory. The day
        // leaves out students who had left their workplace before it.
        const IsletmeAlanSayimlari sayimlar =
            IsletmeAlanSayimlari::say({IsaretliAnahtarlar(*m_dallar, 3), bugun});
        // In the narrow form a ticked field with an empty name stands for all fields together. In
        // the wide form it matches only students who have no field.
        const bool bosHerAlan = m_bicim == IstatistikBicimi::Dar;
        // The field keys are made once here instead of again for every workplace.
        QStringList alanAnahtarlari;
        for (const QString& alan : alanlar)
            alanAnahtarlari << IsletmeAlanSayimlari::anahtar(alan);
        const QList<int> isletmeler = IsaretliSatirlar(*m_isletmeler);
        // The extra row is the one with the field names. yeni starts at 1 and is raised before
        // use, so the first workplace goes to row 2.
        m_sonuc->setMaxRows(1 + static_cast<int>(isletmeler.size()));
        int yeni = 1;
        for (const int satir : isletmeler) {
            const QString isletme = m_isletmeler->text(satir, 2);
            ++yeni;
            m_sonuc->setText(yeni, istatistik_sutunu::Isletme, isletme);
            m_sonuc->setText(yeni, istatistik_sutunu::Tur,
                             IsletmeTuruHarfi(m_isletmeler->text(satir, 3)));
            m_sonuc->setText(yeni, istatistik_sutunu::Personel, m_isletmeler->text(satir, 4));
            const QString isletmeAnahtari = IsletmeAlanSayimlari::anahtar(isletme);
            for (int k = 0; k < alanlar.size(); ++k) {
                const AlanSayimi s =
                    sayimlar.anahtarlaSayim(isletmeAnahtari, alanAnahtarlari.at(k),
                                            bosHerAlan && alanAnahtarlari.at(k).isEmpty());
                // Only girls and boys are kept in the cell. Students of neither sex code are lost
                // here, so a printed total can be lower than the one Toplamlar shows.
                m_sonuc->setText(yeni, istatistik_sutunu::IlkAlan + k,
                                 KizErkek{s.kiz, s.erkek}.metin());
            }
        }
    } catch (const db::Error& hata) {
        GenelHataMesaji2(0, hata.message(), QStringLiteral("ListeAl"), true);
        return false;
    }
    return true;
}

void IsletmeIstatistikPenceresi::ListeAl()
{
    // The grid is filled anew each time, so the print follows the present ticks and not an earlier
    // run.
    if (!SonucuDoldur())
        return;
    IstatistikRaporu isleyici(*m_sonuc, m_bicim);
    BelgeyiOnizle(QStringLiteral("workplaces"), IstatistikRaporu::raporAdi(m_bicim), isleyici,
                  QString(), this);
}

// Sums the ticked workplaces by kind and field, then down into the TOPLAM row, then across into
// the last three columns. The ticked branches and the day play no part, so its figures may differ
// from the printed list.
void IsletmeIstatistikPenceresi::Toplamlar()
{
    ui::BusyCursor bekle;
    for (int satir = 1; satir <= kToplamSatiri; ++satir)
        for (int sutun = 1; sutun <= ToplamSutunSayisi; ++sutun)
            m_toplam->setText(satir, sutun, QString());
    // Indexes match the grid's rows and columns, which start at 1, so index 0 is unused. Row 1 is
    // private, 2 public and 3 both.
    qint64 sayilar[kToplamSatiri + 1][ToplamSutunSayisi + 1] = {};
    try {
        const IsletmeAlanSayimlari sayimlar = IsletmeAlanSayimlari::say({});
        const QList<int> isletmeler = IsaretliSatirlar(*m_isletmeler);
        int f = 0;
        for (const int alanSatiri : IsaretliSatirlar(*m_alanlar)) {
            // The totals grid has columns for 17 fields; ticked fields after that are left out.
            if (++f > 17)
                break;
            const QString alan = m_alanlar->text(alanSatiri, 3);
            for (const int satir : isletmeler) {
                const QString tip = m_isletmeler->text(satir, 3);
                // A workplace of unknown type fits neither row. It is also missing from the TOPLAM
                // row, which is the sum of those two.
                if (tip != QLatin1String("0") && tip != QLatin1String("1"))
                    continue;
                const int tur = tip == QLatin1String("0") ? 1 : 2;
                const AlanSayimi s = sayimlar.sayim(m_isletmeler->text(satir, 2), alan);
                sayilar[tur][3 * f - 2] += s.kiz;
                sayilar[tur][3 * f - 1] += s.erkek;
                sayilar[tur][3 * f] += s.hepsi;
            }
            for (const int tur : {1, 2})
                for (int sutun = 3 * f - 2; sutun <= 3 * f; ++sutun)
                    m_toplam->setText(tur, sutun, QString::number(sayilar[tur][sutun]));
        }
    } catch (const db::Error& hata) {
        // The steps below still run after an error. If the count itself failed, nothing was added
        // and they write zeros.
        GenelHataMesaji2(0, hata.message(), QStringLiteral("Toplamlar"), true);
    }
    // This must come before the sums across, because the third row's own sums are made from these
    // values.
    for (int sutun = 1; sutun <= ToplamSutunSayisi - 3; ++sutun)
        sayilar[3][sutun] = sayilar[1][sutun] + sayilar[2][sutun];
    for (int satir = 1; satir <= kToplamSatiri; ++satir) {
        for (int sutun = 52; sutun <= 54; ++sutun) {
            sayilar[satir][sutun] = 0;
            // sutun - 51 gives the first column to add, and steps of 3 stay on the same kind:
            // column 52 adds 1, 4, 7 up to 49, and column 54 adds 3, 6, 9 up to 51.
            for (int i = sutun - 51; i <= 51; i += 3)
                sayilar[satir][sutun] += sayilar[satir][i];
            m_toplam->setText(satir, sutun, QString::number(sayilar[satir][sutun]));
        }
    }
    // The TOPLAM row is written for all 17 fields, so a field not ticked shows 0 here and stays
    // blank in the two rows above.
    for (int sutun = 1; sutun <= ToplamSutunSayisi - 3; ++sutun)
        m_toplam->setText(kToplamSatiri, sutun, QString::number(sayilar[3][sutun]));
}

isletme_ogrenci_istatistik1::isletme_ogrenci_istatistik1(QWidget* ust)
    : IsletmeIstatistikPenceresi(QStringLiteral("isletme_ogrenci_istatistik1"),
                                 IstatistikBicimi::Dar, ust)
{
}

isletme_ogrenci_istatistik2::isletme_ogrenci_istatistik2(QWidget* ust)
    : IsletmeIstatistikPenceresi(QStringLiteral("isletme_ogrenci_istatistik2"),
                                 IstatistikBicimi::Genis, ust)
{
}

// ---- layouts ----

IstatistikRaporu::IstatistikRaporu(const grid::SpreadGrid& sonuc, IstatistikBicimi bicim)
    : m_sonuc(sonuc), m_bicim(bicim)
{
}

QString IstatistikRaporu::raporAdi(IstatistikBicimi bicim)
{
    return bicim == IstatistikBicimi::Dar ? QStringLiteral("ar_isletme_ogrenci_istatistigi")
                                          : QStringLiteral("ar_isletme_ogrenci_istatistigi2");
}

void IstatistikRaporu::reportStart(report::Report& rapor)
{
    // Stops at the grid's last column or the layout's last field, whichever comes first. Column 4
    // goes to Lbl1, column 5 to Lbl2.
    const int son = std::min(m_sonuc.maxCols(), 3 + alanSiniri());
    for (int i = istatistik_sutunu::IlkAlan; i <= son; ++i)
        BelgeAlaniYaz(rapor, QStringLiteral("Lbl%1").arg(i - 3), m_sonuc.text(1, i));
    // Row 1 holds the field names, so data starts at 2. The counters and sums are reset too, or a
    // second run of the same handler would add to the first.
    m_satir = 2;
    m_ozelSayisi = 0;
    m_kamuSayisi = 0;
    for (auto& t : m_altToplamlar)
        t.clear();
}

// Prints one workplace per call and adds it to the footer sums on the way; true means the grid is
// used up.
bool IstatistikRaporu::fetchData(report::Report& rapor)
{
    if (m_satir > m_sonuc.maxRows())
        return true;
    const QString tur = m_sonuc.text(m_satir, istatistik_sutunu::Tur);
    BelgeAlaniYaz(rapor, QStringLiteral("Field1"),
                  m_sonuc.text(m_satir, istatistik_sutunu::Isletme));
    BelgeAlaniYaz(rapor, QStringLiteral("Field2"), tur);
    BelgeAlaniYaz(rapor, QStringLiteral("Field3"),
                  m_sonuc.text(m_satir, istatistik_sutunu::Personel));
    // The footer line the workplace adds to besides the line of all: none for "?".
    const int altSatir = tur == QStringLiteral("Ö") ? 0 : tur == QLatin1String("K") ? 1 : -1;
    if (altSatir == 0)
        ++m_ozelSayisi;
    else if (altSatir == 1)
        ++m_kamuSayisi;
    qint64 kiz = 0;
    qint64 erkek = 0;
    const int son = std::min(m_sonuc.maxCols(), 3 + alanSiniri());
    for (int i = istatistik_sutunu::IlkAlan; i <= son; ++i) {
        // Field1 to Field3 are taken by name, kind and staff, so column 4 fills Field4 to Field6
        // and column 5 fills Field7 to Field9.
        const int n = 3 * i - 8;
        const KizErkek h = KizErkek::oku(m_sonuc.text(m_satir, i));
        const qint64 degerler[3] = {h.kiz, h.erkek, h.toplam()};
        for (int j = 0; j < 3; ++j) {
            BelgeAlaniYaz(rapor, QStringLiteral("Field%1").arg(n + j), SifirsizSayi(degerler[j]));
            // A workplace marked "?" has its numbers printed but enters no sum, which keeps the
            // third line equal to private plus public.
            if (altSatir >= 0) {
                m_altToplamlar[altSatir][n + j] += degerler[j];
                m_altToplamlar[2][n + j] += degerler[j];
            }
        }
        if (h.kiz > 0)
            kiz += h.kiz;
        if (h.erkek > 0)
            erkek += h.erkek;
    }
    // The row's own girls, boys and sum go into three fields from here on, so toplamAlani() has to
    // lie past the last field number used above.
    const int t = toplamAlani();
    BelgeAlaniYaz(rapor, QStringLiteral("Field%1").arg(t), SifirsizSayi(kiz));
    BelgeAlaniYaz(rapor, QStringLiteral("Field%1").arg(t + 1), SifirsizSayi(erkek));
    BelgeAlaniYaz(rapor, QStringLiteral("Field%1").arg(t + 2), SifirsizSayi(kiz + erkek));
    ++m_satir;
    return false;
}

// Only the report footer is handled, because the counts and sums are complete only after fetchData
// has gone through the last row.
void IstatistikRaporu::format(report::Report& rapor, report::Section& bolum)
{
    if (bolum.kind() != report::SectionKind::ReportFooter)
        return;
    BelgeAlaniYaz(rapor, QStringLiteral("ozel"),
                  QStringLiteral("Özel İşl. Sayısı : %1").arg(m_ozelSayisi));
    BelgeAlaniYaz(rapor, QStringLiteral("kurum"),
                  QStringLiteral("Kamu İşl. Sayısı : %1").arg(m_kamuSayisi));
    BelgeAlaniYaz(rapor, QStringLiteral("toplam"),
                  QStringLiteral("Topl İşl. Sayısı : %1").arg(m_ozelSayisi + m_kamuSayisi));
    // The prefixes follow the index used in fetchData: 0 private, 1 public, 2 both.
    const QString onekler[3] = {QStringLiteral("tp"), QStringLiteral("tpK"), QStringLiteral("tpT")};
    const int t = toplamAlani();
    for (int satir = 0; satir < 3; ++satir) {
        const QHash<int, qint64>& toplamlar = m_altToplamlar[satir];
        qint64 grup[3] = {0, 0, 0};
        // Runs over every field number before the totals, and value() gives 0 for those no
        // workplace added to. (n - 4) % 3 sorts them by kind: 4 and 7 are girls, 5 and 8 boys, 6
        // and 9 totals.
        for (int n = 4; n < t; ++n) {
            const qint64 deger = toplamlar.value(n);
            BelgeAlaniYaz(rapor, onekler[satir] + QString::number(n), SifirsizSayi(deger));
            grup[(n - 4) % 3] += deger;
        }
        BelgeAlaniYaz(rapor, onekler[satir] + QString::number(t), SifirsizSayi(grup[0]));
        BelgeAlaniYaz(rapor, onekler[satir] + QString::number(t + 1), SifirsizSayi(grup[1]));
        BelgeAlaniYaz(rapor, onekler[satir] + QString::number(t + 2),
                      SifirsizSayi(grup[0] + grup[1]));
    }
}

} // namespace nuvri
