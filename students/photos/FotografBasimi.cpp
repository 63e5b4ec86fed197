// The photo sheet windows.
#include "students/photos/FotografBasimi.h"

#include "core/lib/ProgressHelpers.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenFoto.h"
#include "students/documents/BelgeFotograflari.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace nuvri {

namespace {

// The preview page in millimetres (the box of 2730 × 3030 twips) and its drawing scale.
constexpr double kOnizlemeGenislikMm = 48.2;
constexpr double kOnizlemeYukseklikMm = 53.4;
// One scale serves three uses: the label size (48.2 mm gives 192 pixels, 53.4 mm gives 213, both
// cut down to whole numbers), the painter's scale, and the size at which photos are decoded.
constexpr double kPikselMm = 4.0;

// Cell measures in preview millimetres: adimX and adimY are the distance from one photo's corner
// to the next, genislik and yukseklik the size of the drawn photo.
struct Geometri {
    double adimX;
    double adimY;
    double genislik;
    double yukseklik;
};

// n is the number of photos in a row, as given by N(). Any value other than 6 or 8 takes the
// measures for 4. The step is wider than the photo by 1 mm, so with 4 in a row the last photo
// spans 31.5 to 40.5 mm of the 48.2 mm page width.
Geometri geometri(int n)
{
    switch (n) {
    case 6:
        return {7, 10, 6, 8};
    case 8:
        return {5, 7, 4, 6};
    default:
        return {10, 14, 9, 12};
    }
}

QToolButton* sayfaDugmesi(QWidget* ust, const QString& ad, QStyle::StandardPixmap simge, const QString& ipucu)
{
    auto* d = new QToolButton(ust);
    d->setObjectName(ad);
    d->setIcon(ust->style()->standardIcon(simge));
    d->setToolTip(ipucu);
    return d;
}

}  // namespace

// Shared by the student and teacher windows. It builds widgets and connections but lists nobody:
// the derived constructors call Doldur once this part is complete.
FotografBasimiPenceresi::FotografBasimiPenceresi(const QString& ad, const QString& uygulaBasligi,
                                                 const QStringList& basliklar, const QStringList& aramaEtiketleri,
                                                 QWidget* ust)
    : BelgePenceresi(ad, ust)
{
    setWindowTitle(QStringLiteral("Fotoğraf Basımı"));
    const bool ogrenci = ad == QLatin1String("ogrenci_Fotograf_Basimi");

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("vaSpread2"));
    m_izgara->setMaxCols(5);
    m_izgara->setMaxRows(0);
    for (int s = 1; s <= 5; ++s)
        m_izgara->setText(0, s, basliklar.value(s - 1));
    m_izgara->setColWidth(1, 16);
    m_izgara->setColWidth(2, 16);
    m_izgara->setColWidth(3, 16);
    m_izgara->setColWidth(4, 14);
    m_izgara->setColWidth(5, 9);
    // Columns 1 to 4 are locked; column 5, the number of copies, remains open for typing, and a
    // change there rebuilds the preview through cellChanged below.
    for (int s = 1; s <= 4; ++s)
        m_izgara->setLocked(-1, s, true);
    m_izgara->applyLightColours();

    auto* arama = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        m_ara[i] = new QLineEdit(this);
        m_ara[i]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        arama->addWidget(new QLabel(aramaEtiketleri.value(i), this), 0, i);
        arama->addWidget(m_ara[i], 1, i);
        connect(m_ara[i], &QLineEdit::returnPressed, this, [this] { Ara(); });
        m_ara[i]->installEventFilter(this);
    }

    m_adet = new QLineEdit(QStringLiteral("4"), this);
    m_adet->setObjectName(QStringLiteral("Text1"));
    m_adet->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_adet));
    m_adet->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    m_adet->setMaximumWidth(fontMetrics().averageCharWidth() * 14);
    QPushButton* uygula = dugme(QStringLiteral("Command3"), uygulaBasligi);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* sira = new QVBoxLayout(siralama);
    // The number option exists in the student window only, so m_opNumara must be tested before
    // use, as Sirala does.
    if (ogrenci) {
        m_opNumara = new QRadioButton(QStringLiteral("TC NO'ya Göre"), siralama);
        m_opNumara->setObjectName(QStringLiteral("opNumara"));
        m_opNumara->setChecked(true);
        sira->addWidget(m_opNumara);
        connect(m_opNumara, &QRadioButton::clicked, this, [this] { Sirala(1); });
    }
    m_opSoyad = new QRadioButton(QStringLiteral("Soyada Göre"), siralama);
    m_opSoyad->setObjectName(QStringLiteral("opSoyad"));
    m_opAd = new QRadioButton(QStringLiteral("Ada Göre"), siralama);
    m_opAd->setObjectName(QStringLiteral("opAd"));
    sira->addWidget(m_opSoyad);
    sira->addWidget(m_opAd);
    connect(m_opSoyad, &QRadioButton::clicked, this, [this] { Sirala(3); });
    connect(m_opAd, &QRadioButton::clicked, this, [this] { Sirala(2); });

    auto* secenekler = new QGroupBox(this);
    auto* sec = new QVBoxLayout(secenekler);
    const QStringList secenekAdlari{QStringLiteral("16 Kişilik Liste"), QStringLiteral("36 Kişilik Liste"),
                                    QStringLiteral("64 Kişilik Liste")};
    for (int i = 0; i < 3; ++i) {
        m_secenek[i] = new QRadioButton(secenekAdlari.at(i), secenekler);
        m_secenek[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        sec->addWidget(m_secenek[i]);
        connect(m_secenek[i], &QRadioButton::clicked, this, [this] {
            ui::BusyCursor kum;
            Basimi_Uygula();
        });
    }
    // setChecked doesn't emit clicked, so picking the default here doesn't start Basimi_Uygula. It
    // gives N() the value 4.
    m_secenek[0]->setChecked(true);

    m_onizleme = new QLabel(this);
    m_onizleme->setObjectName(QStringLiteral("Picture1"));
    m_onizleme->setFixedSize(static_cast<int>(kOnizlemeGenislikMm * kPikselMm),
                             static_cast<int>(kOnizlemeYukseklikMm * kPikselMm));
    m_onizleme->setFrameShape(QFrame::Box);
    m_onizleme->setAutoFillBackground(true);
    m_onizleme->setStyleSheet(QStringLiteral("background: white;"));

    QToolButton* ilk = sayfaDugmesi(this, QStringLiteral("cmd_ilkresim"), QStyle::SP_MediaSkipBackward,
                                    QStringLiteral("İlk sayfa"));
    QToolButton* onceki = sayfaDugmesi(this, QStringLiteral("cmd_oncekiresim"), QStyle::SP_MediaSeekBackward,
                                       QStringLiteral("Önceki sayfa"));
    QToolButton* sonraki = sayfaDugmesi(this, QStringLiteral("cmd_sonrakiresim"), QStyle::SP_MediaSeekForward,
                                        QStringLiteral("Sonraki sayfa"));
    QToolButton* son = sayfaDugmesi(this, QStringLiteral("cmd_sonresim"), QStyle::SP_MediaSkipForward,
                                    QStringLiteral("Son sayfa"));
    m_sayfa = new QLabel(this);
    m_sayfa->setObjectName(QStringLiteral("Label2"));
    m_sayfaSayisi = new QLabel(this);
    m_sayfaSayisi->setObjectName(QStringLiteral("Label4"));
    m_bas = dugme(QStringLiteral("Command2"), QStringLiteral("&Fotoğraf Bas"));
    QPushButton* cikis = cikisDugmesi(QStringLiteral("Command1"));

    auto* adetSirasi = new QHBoxLayout;
    adetSirasi->addWidget(new QLabel(QStringLiteral("Fotoğraf Adeti"), this));
    adetSirasi->addWidget(m_adet);
    adetSirasi->addWidget(uygula);
    adetSirasi->addStretch();

    auto* sol = new QVBoxLayout;
    sol->addLayout(arama);
    sol->addWidget(m_izgara, 1);
    sol->addLayout(adetSirasi);

    auto* gezinti = new QHBoxLayout;
    gezinti->addWidget(ilk);
    gezinti->addWidget(onceki);
    gezinti->addWidget(new QLabel(QStringLiteral("(A4) SAYFA"), this));
    gezinti->addWidget(m_sayfa);
    gezinti->addWidget(new QLabel(QStringLiteral("/"), this));
    gezinti->addWidget(m_sayfaSayisi);
    gezinti->addWidget(sonraki);
    gezinti->addWidget(son);

    auto* sag = new QVBoxLayout;
    sag->addWidget(siralama);
    sag->addWidget(secenekler);
    sag->addWidget(m_onizleme, 0, Qt::AlignHCenter);
    sag->addLayout(gezinti);
    sag->addStretch();
    sag->addWidget(m_bas);
    sag->addWidget(cikis);

    auto* duzen = new QHBoxLayout(this);
    duzen->addLayout(sol, 1);
    duzen->addLayout(sag);

    connect(m_adet, &QLineEdit::returnPressed, this, &FotografBasimiPenceresi::Uygula);
    connect(uygula, &QPushButton::clicked, this, &FotografBasimiPenceresi::Uygula);
    // m_dolduruluyor marks cell changes made by the window's own code. They are ignored here
    // because that code either rebuilds once when it has finished or is already inside a rebuild.
    connect(m_izgara, &grid::SpreadGrid::cellChanged, this, [this] {
        if (!m_dolduruluyor)
            Basimi_Uygula();
    });
    connect(m_izgara, &grid::SpreadGrid::headerClicked, this, [this](int sutun) {
        if (sutun >= 1 && sutun <= 3)
            Sirala(sutun);
    });
    connect(ilk, &QToolButton::clicked, this, &FotografBasimiPenceresi::IlkSayfa);
    connect(onceki, &QToolButton::clicked, this, &FotografBasimiPenceresi::OncekiSayfa);
    connect(sonraki, &QToolButton::clicked, this, &FotografBasimiPenceresi::SonrakiSayfa);
    connect(son, &QToolButton::clicked, this, &FotografBasimiPenceresi::SonSayfa);
    connect(m_bas, &QPushButton::clicked, this, &FotografBasimiPenceresi::Yazdir);
    m_bas->setEnabled(false);
    resize(900, 600);
}

// When one search box gets the focus the other two are emptied, so a search normally has one
// condition. The event is then passed on, as the box still needs it.
bool FotografBasimiPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::FocusIn)
        for (int i = 0; i < 3; ++i)
            if (nesne == m_ara[i]) {
                for (int j = 0; j < 3; ++j)
                    if (j != i)
                        m_ara[j]->clear();
                QLineEdit* kutu = m_ara[i];
                // Queued, because the box handles the focus event, and a mouse click after it,
                // only once this filter has returned, and that could undo a selection made now.
                // With kutu as context the call is dropped if the box is gone.
                QMetaObject::invokeMethod(kutu, [kutu] { kutu->selectAll(); }, Qt::QueuedConnection);
            }
    return BelgePenceresi::eventFilter(nesne, olay);
}

// Photos per row: 8, 6, or 4 when neither of the larger options is chosen. Their squares are the
// 64, 36 and 16 in the option labels.
int FotografBasimiPenceresi::N() const
{
    return m_secenek[2]->isChecked() ? 8 : m_secenek[1]->isChecked() ? 6 : 4;
}

// Writes the entered count into every row under m_dolduruluyor, then rebuilds once. Without the
// flag a list of 300 people could start up to 300 rebuilds, each reading photos.
void FotografBasimiPenceresi::Uygula()
{
    m_dolduruluyor = true;
    for (int satir = 1; satir <= m_izgara->maxRows(); ++satir)
        m_izgara->setText(satir, 5, m_adet->text());
    m_dolduruluyor = false;
    Basimi_Uygula();
}

// Expects the key's path in m_yollar already, and remembers the answer in m_okunurlar, so rows
// with the same key cause one read. Basimi_Uygula empties both tables, so a photo replaced on disk
// is tested afresh at the next rebuild.
bool FotografBasimiPenceresi::okunur(const QString& anahtar)
{
    const auto bulunan = m_okunurlar.constFind(anahtar);
    if (bulunan != m_okunurlar.cend())
        return *bulunan;
    // Read through, at a few pixels only (a JPEG is decoded straight at an eighth): whether it
    // loads as a picture, without keeping ten thousand photos for a list of ten thousand.
    QImageReader okuyucu(m_yollar.value(anahtar));
    // The content decides the format, so a PNG file named .jpg can still be read.
    okuyucu.setDecideFormatFromContent(true);
    const QSize boy = okuyucu.size();
    // Larger pictures are asked for within 8 by 8 pixels with their proportions kept: 3000 by 2000
    // becomes 8 by 5. A strip of 4000 by 20 would come out 8 by 0, and expandedTo lifts that to 8
    // by 1.
    if (boy.isValid() && (boy.width() > 8 || boy.height() > 8))
        okuyucu.setScaledSize(boy.scaled(QSize(8, 8), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const bool okundu = !okuyucu.read().isNull();
    m_okunurlar.insert(anahtar, okundu);
    return okundu;
}

// Returns a null image when the file can't be read. Pictures that fit inside the cell are read at
// their own size; a 600 by 800 photo for a 36 by 48 cell is read at 36 by 48.
QImage FotografBasimiPenceresi::fotograf(const QString& anahtar, const QSize& piksel)
{
    QImageReader okuyucu(m_yollar.value(anahtar));
    okuyucu.setDecideFormatFromContent(true);
    // At the size of its cell in the preview.
    const QSize boy = okuyucu.size();
    if (boy.isValid() && (boy.width() > piksel.width() || boy.height() > piksel.height()))
        okuyucu.setScaledSize(boy.scaled(piksel, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return okuyucu.read();
}

// Rebuilds everything from column 5: paths, readability, the print list and the first page.
// m_liste gets one entry per copy, in row order, so counts 2, 0 and 3 for A, B and C give A, A, C,
// C, C.
void FotografBasimiPenceresi::Basimi_Uygula()
{
    m_liste.clear();
    m_onizleme->clear();
    m_gosterilen.clear();
    m_okunurlar.clear();
    m_yollar.clear();
    int istenen = 0;
    for (int satir = 1; satir <= m_izgara->maxRows(); ++satir)
        istenen += AdetDegeri(m_izgara->text(satir, 5)) > 0;
    // Every photo of the list is read through once; the clerk may stop it, which leaves the
    // list empty.
    UzunIslem islem(QStringLiteral("Fotoğraflar okunuyor..."), istenen);
    int sira = 0;
    for (int satir = 1; satir <= m_izgara->maxRows(); ++satir) {
        const int n = AdetDegeri(m_izgara->text(satir, 5));
        if (n <= 0)
            continue;
        const QString anahtar = SatirAnahtari(satir);
        // Stopping discards what was collected but doesn't leave the method: the code after the
        // loop still has to disable the button and reset the page and page count.
        if (!islem.adim(++sira, m_izgara->text(satir, MesajSutunu()))) {
            m_liste.clear();
            break;
        }
        const QString yol = SatirFotografi(satir);
        bool var = false;
        if (!yol.isEmpty()) {
            m_yollar.insert(anahtar, yol);
            var = okunur(anahtar);
        }
        if (!var) {
            ui::messageBox(m_izgara->text(satir, MesajSutunu()) +
                           QStringLiteral(" 'nolu Öğrencinin Fotoğrafı Bulunamadı Veya Yüklenemiyor."));
            // The flag is needed because this write to column 5 would otherwise call Basimi_Uygula
            // again from inside its own loop. The 0 also keeps the row out of the next rebuild.
            m_dolduruluyor = true;
            m_izgara->setText(satir, 5, QStringLiteral("0"));
            m_dolduruluyor = false;
            continue;
        }
        for (int i = 0; i < n; ++i)
            m_liste << anahtar;
    }
    m_bas->setEnabled(!m_liste.isEmpty());
    m_sayfalar = FotoSayfalari(N(), Toplam());
    sayfaCiz(m_sayfalar.ilk());
    m_sayfaSayisi->setText(QString::number(m_sayfalar.sayfaSayisi()));
    m_sayfa->setText(QStringLiteral("1"));
}

// Draws the entries in aralik, counted from 1 with both ends included, into a new pixmap. The loop
// limits keep i between 1 and Toplam(), so an empty list gives a white page.
void FotografBasimiPenceresi::sayfaCiz(const SayfaAraligi& aralik)
{
    m_gosterilen.clear();
    QPixmap sayfa(m_onizleme->size());
    sayfa.fill(Qt::white);
    QPainter p(&sayfa);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(kPikselMm, kPikselMm);
    const int n = N();
    const Geometri g = geometri(n);
    double x = 0;
    double y = 0;
    int sutun = 1;
    // The page's photos decoded at their cells' size, each once however many copies it has.
    QHash<QString, QImage> sayfadakiler;
    const QSize hucre(qCeil(g.genislik * kPikselMm), qCeil(g.yukseklik * kPikselMm));
    for (int i = std::max(1, aralik.ilk); i <= aralik.son && i <= Toplam(); ++i) {
        // The wrap comes before drawing: with 4 in a row, photos 1 to 4 have x at 0, 10, 20 and
        // 30, and photo 5 finds sutun at 5, so it goes back to x 0 with y at 14.
        if (sutun > n) {
            x = 0;
            y += g.adimY;
            sutun = 1;
        }
        const QString& anahtar = m_liste.at(i - 1);
        auto bulunan = sayfadakiler.find(anahtar);
        if (bulunan == sayfadakiler.end())
            bulunan = sayfadakiler.insert(anahtar, fotograf(anahtar, hucre));
        const QImage& resim = *bulunan;
        // An unreadable photo leaves its place blank, yet x and sutun still move on, so the others
        // keep their positions.
        if (!resim.isNull())
            p.drawImage(QRectF(x + 1.5, y + 2, g.genislik, g.yukseklik), resim);
        m_gosterilen << anahtar;
        x += g.adimX;
        ++sutun;
    }
    p.end();
    m_onizleme->setPixmap(sayfa);
}

void FotografBasimiPenceresi::IlkSayfa()
{
    sayfaCiz(m_sayfalar.ilk());
    m_sayfa->setText(QString::number(m_sayfalar.sayfa()));
}

// When onceki() yields no range, drawing and label stay as they are. sayfa() is read after the
// move, so it names the new page.
void FotografBasimiPenceresi::OncekiSayfa()
{
    if (const auto a = m_sayfalar.onceki()) {
        sayfaCiz(*a);
        m_sayfa->setText(QString::number(m_sayfalar.sayfa()));
    }
}

void FotografBasimiPenceresi::SonrakiSayfa()
{
    if (const auto a = m_sayfalar.sonraki()) {
        sayfaCiz(*a);
        m_sayfa->setText(QString::number(m_sayfalar.sayfa()));
    }
}

void FotografBasimiPenceresi::SonSayfa()
{
    if (Toplam() == 0)
        return;
    sayfaCiz(m_sayfalar.son());
    m_sayfa->setText(QString::number(m_sayfalar.sayfaSayisi()));
}

// Called by both the sort options and the header clicks. Setting the matching option keeps the two
// in step, and since setChecked emits no clicked signal it doesn't sort again. In the teacher
// window column 1 has no option to mark.
void FotografBasimiPenceresi::Sirala(int sutun)
{
    m_izgara->sortByColumn(sutun);
    if (sutun == 1 && m_opNumara)
        m_opNumara->setChecked(true);
    else if (sutun == 2)
        m_opAd->setChecked(true);
    else if (sutun == 3)
        m_opSoyad->setChecked(true);
}

// Replaces the whole list. hucreler must return four cells, because adet is added behind them and
// has to land in column 5, where the counts are read.
void FotografBasimiPenceresi::kisileriListele(const QString& sql, const QVariantList& degerler,
                                              const std::function<QStringList(const QVariantList&)>& hucreler,
                                              const QString& adet)
{
    m_izgara->setMaxRows(0);
    ui::BusyCursor kum;
    oku([&] {
        for (const QVariantList& r : ogrenciDb().rows(sql, degerler))
            SatirEkle(*m_izgara, hucreler(r) << adet);
    });
}

// Each filled box becomes one condition with a bound value, joined by AND; blank boxes are left
// out. A first name alone gives WHERE Ogr_Adi = ? in the student window, an exact match. If all
// boxes are blank the list isn't touched.
void FotografBasimiPenceresi::kisileriAra(const QString& secim, const QList<std::pair<QString, QString>>& kosullar,
                                          const std::function<QStringList(const QVariantList&)>& hucreler)
{
    QStringList parcalar;
    QVariantList degerler;
    for (const auto& [sutun, metin] : kosullar) {
        if (metin.trimmed().isEmpty())
            continue;
        parcalar << sutun + QStringLiteral(" = ?");
        degerler << metin.trimmed();
    }
    if (parcalar.isEmpty())
        return;
    m_onizleme->clear();
    m_bas->setEnabled(false);
    kisileriListele(secim + QStringLiteral(" WHERE ") + parcalar.join(QStringLiteral(" AND ")), degerler, hucreler,
                    QStringLiteral("0"));
}

// The handler gets the grid and a callback that uses this window, so it mustn't outlive the
// window. The layout is taken from N() at this moment.
FotografBasimiIsleyicisi FotografBasimiPenceresi::Isleyici() const
{
    return FotografBasimiIsleyicisi(*m_izgara, N(), [this](int satir) { return SatirFotografi(satir); },
                                    DisaAktarmaAdi());
}

void FotografBasimiPenceresi::Yazdir()
{
    FotografBasimiIsleyicisi isleyici = Isleyici();
    BelgeyiOnizle(QStringLiteral("students"), RaporAdi(), isleyici, DisaAktarmaAdi(), this);
}

// ---- students ---------------------------------------------------------------------------

ogrenci_Fotograf_Basimi::ogrenci_Fotograf_Basimi(QWidget* ust)
    : FotografBasimiPenceresi(QStringLiteral("ogrenci_Fotograf_Basimi"), QStringLiteral("Tüm Üyelere &Uygula"),
                              {QStringLiteral("TC Kimlik No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                               QStringLiteral("Sınıf"), QStringLiteral("Foto. Adeti")},
                              {QStringLiteral("TC Kimlik No"), QStringLiteral("Adı"), QStringLiteral("Soyadı")}, ust)
{
    ui::BusyCursor kum;
    ac();
    Doldur();
}

namespace {

// ogrenciHucreleri and ogretmenHucreleri read the columns by position, so their order must match
// these two queries. Neither text may contain a WHERE, because kisileriAra appends one.
const QString kOgrenciSecimi =
    QStringLiteral("SELECT ogr_mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM ogrencibilgisi");
const QString kOgretmenSecimi =
    QStringLiteral("SELECT ko_ogretmen_adi, ko_ogretmen_soyadi, KO_ogretmen_bolum_adi FROM koordinatorbilgisi");

QStringList ogrenciHucreleri(const QVariantList& r)
{
    return {NullTrim(r.at(0)), NullTrim(r.at(1)), NullTrim(r.at(2)), NullTrim(r.at(3))};
}

QStringList ogretmenHucreleri(const QVariantList& r)
{
    // The empty first cell takes the place of the number that the student window shows, which puts
    // name and surname in columns 2 and 3 in both windows, as Sirala expects.
    return {QString(), NullTrim(r.at(0)), NullTrim(r.at(1)), NullTrim(r.at(2))};
}

}  // namespace

void ogrenci_Fotograf_Basimi::Doldur()
{
    kisileriListele(kOgrenciSecimi, {}, ogrenciHucreleri, QString());
}

QString ogrenci_Fotograf_Basimi::SatirAnahtari(int satir) const
{
    return vaSpread2()->text(satir, 1).trimmed();
}

QString ogrenci_Fotograf_Basimi::SatirFotografi(int satir) const
{
    return OgrenciFotoHerUzanti(SatirAnahtari(satir));
}

void ogrenci_Fotograf_Basimi::Ara()
{
    // kisileriAra trims the typed text, so the stored number is trimmed as well; otherwise a value
    // saved with spaces around it would not equal the input.
    kisileriAra(kOgrenciSecimi,
                {{QStringLiteral("TRIM(COALESCE(ogr_mernis, ''))"), Text2(0)->text()},
                 {QStringLiteral("Ogr_Adi"), Text2(1)->text()},
                 {QStringLiteral("ogr_soyadi"), Text2(2)->text()}},
                ogrenciHucreleri);
}

// ---- coordinator teachers -----------------------------------------------------------------

ogretmen_Fotograf_Basimi::ogretmen_Fotograf_Basimi(QWidget* ust)
    : FotografBasimiPenceresi(QStringLiteral("ogretmen_Fotograf_Basimi"),
                              QStringLiteral("Tüm Öğretmenlere &Uygula"),
                              {QStringLiteral("No'su"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                               QStringLiteral("Alanı"), QStringLiteral("Foto. Adeti")},
                              {QStringLiteral("Numarası"), QStringLiteral("Adı"), QStringLiteral("Soyadı")}, ust)
{
    // The first search box has no use here: Ara builds its conditions from boxes 1 and 2 alone.
    Text2(0)->setEnabled(false);
    ui::BusyCursor kum;
    ac();
    Doldur();
}

void ogretmen_Fotograf_Basimi::Doldur()
{
    kisileriListele(kOgretmenSecimi, {}, ogretmenHucreleri, QString());
}

// Name and surname joined are the key. Two rows with the same name share it, and they share the
// photo path too, since that is made from the same two cells.
QString ogretmen_Fotograf_Basimi::SatirAnahtari(int satir) const
{
    return vaSpread2()->text(satir, 2) + vaSpread2()->text(satir, 3);
}

QString ogretmen_Fotograf_Basimi::SatirFotografi(int satir) const
{
    return OgretmenFotoYolu(vaSpread2()->text(satir, 2), vaSpread2()->text(satir, 3));
}

void ogretmen_Fotograf_Basimi::Ara()
{
    kisileriAra(kOgretmenSecimi,
                {{QStringLiteral("TRIM(COALESCE(ko_ogretmen_adi, ''))"), Text2(1)->text()},
                 {QStringLiteral("TRIM(COALESCE(ko_ogretmen_soyadi, ''))"), Text2(2)->text()}},
                ogretmenHucreleri);
}

}  // namespace nuvri
