// The settings window's wage and contribution grids, its headings tab and its logo panel.
#include "settings/school/sabit_bilgiler.h"

#include "core/lib/FileHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"
#include "settings/school/OkulLogosu.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Divides the logo panel's position in logoSecimi into pixels: 2040 / 15 gives 136 and 2160 / 15
// gives 144.
constexpr int kTwip = 15;
// Row count of both grids and of the loops that read and fill them, so the grids and the form
// structures cover the same months.
constexpr int kSatir = DonemAyTablosu::kAySayisi;

// N is deduced from the heading array, so the grid gets as many columns as there are headings. Row
// 0 is the heading row and columns count from 1, which puts basliklar[0] in column 1.
template <size_t N>
void basliklariKoy(grid::SpreadGrid& izgara, const std::array<QString, N>& basliklar)
{
    izgara.setMaxCols(static_cast<int>(N));
    for (size_t i = 0; i < N; ++i)
        izgara.setText(0, static_cast<int>(i) + 1, basliklar[i]);
}

} // namespace

// Builds the wage grid and the row of controls under it, and leaves placing the returned widget to
// the caller. It sets m_asgariUcretler and m_baslamaAyi, so it has to run before izgaralariOku,
// izgaralariDoldur or baslangicAyinaGoreDuzenle use them.
QWidget* sabit_bilgiler::asgariUcretAlaniKur(QWidget* ust)
{
    auto* alan = new QWidget(ust);
    auto* duzen = new QVBoxLayout(alan);
    duzen->setContentsMargins(0, 0, 0, 0);
    m_asgariUcretler = new grid::SpreadGrid(alan);
    m_asgariUcretler->setObjectName(QStringLiteral("sprAsgariUcretler"));
    m_asgariUcretler->setMaxRows(kSatir);
    basliklariKoy(*m_asgariUcretler, AsgariUcretBasliklari());
    m_asgariUcretler->setColWidth(3, 14);
    m_asgariUcretler->setColWidth(4, 16);
    m_asgariUcretler->setColWidth(5, 34);
    // Key events arrive at the table and mouse events at its viewport, so the window's filter has
    // to be installed on both to see the two kinds.
    m_asgariUcretler->table()->installEventFilter(this);
    m_asgariUcretler->table()->viewport()->installEventFilter(this);
    // The heading and five months at least; the window shows more when it is taller.
    QTableWidget* tablo = m_asgariUcretler->table();
    // The scroll bar and both frame edges take room from the rows, so they are added too. With a
    // heading of 25, rows of 30, a bar of 15 and a frame of 1 the minimum is 25 + 150 + 15 + 2 =
    // 192.
    m_asgariUcretler->setMinimumHeight(tablo->horizontalHeader()->sizeHint().height() +
                                       5 * tablo->verticalHeader()->defaultSectionSize() +
                                       tablo->horizontalScrollBar()->sizeHint().height() +
                                       2 * tablo->frameWidth());
    duzen->addWidget(m_asgariUcretler, 1);

    auto* getir = new QPushButton(QStringLiteral("Standart Asgari Ücretleri Yükle"), alan);
    getir->setObjectName(QStringLiteral("CMD_ASGARI_UCRET_GETIR_0"));
    m_baslamaAyi = new QLineEdit(alan);
    m_baslamaAyi->setObjectName(QStringLiteral("TXT_BASLAMA_AYI"));
    m_baslamaAyi->setMaxLength(20);
    ui::setMinimumChars(m_baslamaAyi);
    // Taking the maximum from the current minimum pins the box to one width, so this has to stay
    // after the call that sets the minimum.
    m_baslamaAyi->setMaximumWidth(m_baslamaAyi->minimumWidth());
    auto* duzenle = new QPushButton(QStringLiteral("Baslangıç Ayına Göre Düzenle"), alan);
    duzenle->setObjectName(QStringLiteral("CMD_BASLANGIC_AYINA_GORE_DUZENLE_1"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(getir);
    alt->addStretch();
    alt->addWidget(new QLabel(QStringLiteral("Başlangıç Ay"), alan));
    alt->addWidget(m_baslamaAyi);
    alt->addWidget(duzenle);
    duzen->addLayout(alt);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text box
    // could then press one of them.
    for (QPushButton* d : {getir, duzenle})
        d->setAutoDefault(false);
    // Index 0 stands for the wages; the contributions tab passes 1 to the same method.
    connect(getir, &QPushButton::clicked, this, [this] { standartYukle(0); });
    connect(duzenle, &QPushButton::clicked, this, &sabit_bilgiler::baslangicAyinaGoreDuzenle);
    return alan;
}

// The page is created without a parent, so the caller has to hand it to a container that takes
// ownership. It sets m_ogrenciUcretleri, which izgaralariOku and izgaralariDoldur use together
// with the wage grid.
QWidget* sabit_bilgiler::katkiSekmesiKur()
{
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    auto* gruplar = new QHBoxLayout;
    // Keeps the two captions clear of the first columns. They share the rest equally through their
    // stretch of 1: leaving margins and gaps aside, a page 1060 wide gives each of them 400.
    gruplar->addSpacing(260);
    gruplar->addWidget(
        new QLabel(QStringLiteral("Yirmiden Az Personel Çalıştıran İşletmeler İçin Devlet Katkısı"),
                   sayfa),
        1);
    gruplar->addWidget(
        new QLabel(
            QStringLiteral("Yirmi Ve Üzerinde Personel Çalıştıran İşletmeler İçin Devlet Katkısı"),
            sayfa),
        1);
    duzen->addLayout(gruplar);

    m_ogrenciUcretleri = new grid::SpreadGrid(sayfa);
    m_ogrenciUcretleri->setObjectName(QStringLiteral("SPR_OGRENCI_UCRETLERI"));
    m_ogrenciUcretleri->setMaxRows(kSatir);
    basliklariKoy(*m_ogrenciUcretleri, OgrenciUcretBasliklari());
    // These two columns are squeezed to width 1 and locked. They keep their place in the
    // numbering, because the read and fill loops count straight through from 1.
    for (int kolon : {8, 14}) {
        m_ogrenciUcretleri->setColWidth(kolon, 1);
        m_ogrenciUcretleri->setLocked(-1, kolon, true);
    }
    m_ogrenciUcretleri->setColWidth(3, 14);
    m_ogrenciUcretleri->table()->installEventFilter(this);
    m_ogrenciUcretleri->table()->viewport()->installEventFilter(this);
    duzen->addWidget(m_ogrenciUcretleri, 1);

    auto* getir = new QPushButton(QStringLiteral("Standart Devlet Katkısı Yükle"), sayfa);
    getir->setObjectName(QStringLiteral("CMD_ASGARI_UCRET_GETIR_1"));
    getir->setAutoDefault(false);
    connect(getir, &QPushButton::clicked, this, [this] { standartYukle(1); });
    // The trailing underscore is needed, since "not" is an operator keyword in C++.
    auto* not_ = new QLabel(
        QStringLiteral(
            "2018 Rakamları E_Okuldan alınmıştır. Ancak E_Okul hesaplama yaparken, 2017 "
            "yılında yaptığı gibi,  435,273 üzerinden hesaplanan 145,273 ve 290,182 olan "
            "küsuratlı rakamları kullanabilir. Böyle bir durumda, KEMRU'ya bildirirseniz "
            "Standart değerleri tekrar düzenleriz. Rakamları isterseniz ekrandan da "
            "düzeltebilirsiniz."),
        sayfa);
    // Without wrapping, the long text would stay on one line and force the page to that width.
    not_->setWordWrap(true);
    auto* alt = new QHBoxLayout;
    alt->addWidget(getir);
    alt->addWidget(not_, 1);
    duzen->addLayout(alt);
    return sayfa;
}

// Creates the boxes that basliklariOku and basliklariYaz address by index: four headings and
// twelve approvals. The page has no parent yet, so the caller takes it over.
QWidget* sabit_bilgiler::baslikSekmesiKur()
{
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    duzen->addWidget(
        new QLabel(QStringLiteral("Resmi Formlarda Kullanılacak Okul Başlığı"), sayfa));
    m_raporOkulAdi = new QLineEdit(sayfa);
    m_raporOkulAdi->setObjectName(QStringLiteral("txt_OkuladiRapor"));
    m_raporOkulAdi->setMaxLength(250);
    duzen->addWidget(m_raporOkulAdi);

    duzen->addWidget(
        new QLabel(QStringLiteral("Resmi Formlarda Kullanılacak Liste Başlığı"), sayfa));
    for (int i = 0; i < 4; ++i) {
        m_baslik[i] = new QLineEdit(sayfa);
        m_baslik[i]->setObjectName(QStringLiteral("WBASLIK_%1").arg(i));
        // The limit holds for setText as well, so a longer heading put here by basliklariYaz or
        // standartBaslik is cut to 60 characters and read back that way.
        m_baslik[i]->setMaxLength(60);
        duzen->addWidget(m_baslik[i]);
    }

    duzen->addWidget(new QLabel(QStringLiteral("Resmi Formlarda Kullanılacak Onaylar"), sayfa));
    auto* bloklar = new QHBoxLayout;
    const QString cerceveler[] = {QStringLiteral(" Onay  - 1 "), QStringLiteral(" Onay  - 2 "),
                                  QStringLiteral(" Onay  - 3"), QStringLiteral(" Onay  - 4")};
    for (int blok = 0; blok < 4; ++blok) {
        auto* cerceve = new QGroupBox(cerceveler[blok], sayfa);
        cerceve->setObjectName(QStringLiteral("FrameOnay_%1").arg(blok));
        auto* cerceveDuzen = new QVBoxLayout(cerceve);
        for (int satir = 0; satir < 3; ++satir) {
            // Numbers the boxes block by block: the second box of the third block is 3 * 2 + 1 =
            // 7, named "wonay1_7" and stored as onay[7]. The Enter chain below follows the same
            // numbers.
            const int k = 3 * blok + satir;
            m_onay[k] = new QLineEdit(cerceve);
            m_onay[k]->setObjectName(QStringLiteral("wonay1_%1").arg(k));
            m_onay[k]->setMaxLength(30);
            m_onay[k]->installEventFilter(this);
            cerceveDuzen->addWidget(m_onay[k]);
        }
        bloklar->addWidget(cerceve);
    }
    duzen->addLayout(bloklar);
    // Enter in an approval box goes on to the next one; the last one keeps the focus.
    for (int k = 0; k + 1 < 12; ++k)
        m_sonraki.insert(m_onay[k], m_onay[k + 1]);

    auto* standart =
        new QPushButton(QStringLiteral("&Standart Başlığı Otomatik Olarak Oluştur"), sayfa);
    standart->setObjectName(QStringLiteral("Command1_0"));
    standart->setAutoDefault(false);
    connect(standart, &QPushButton::clicked, this, &sabit_bilgiler::standartBaslik);
    duzen->addWidget(standart, 0, Qt::AlignLeft);
    duzen->addStretch();
    return sayfa;
}

// The panel is a direct child of the window and stands in no layout, so it can float over the
// other controls. It must not move under m_ana, which logoSecimi disables while the panel is open.
void sabit_bilgiler::logoPaneliKur()
{
    m_logoPaneli = new QFrame(this);
    m_logoPaneli->setObjectName(QStringLiteral("fraLogo"));
    m_logoPaneli->setFrameShape(QFrame::Box);
    // A plain child widget paints no background of its own, and the controls beneath would show
    // through.
    m_logoPaneli->setAutoFillBackground(true);
    auto* duzen = new QVBoxLayout(m_logoPaneli);
    duzen->addWidget(new QLabel(QStringLiteral("LOGO Seçimi"), m_logoPaneli));
    auto* cerceve = new QGroupBox(QStringLiteral("Kurum Logosu"), m_logoPaneli);
    auto* cerceveDuzen = new QHBoxLayout(cerceve);
    m_logo = new QLabel(cerceve);
    m_logo->setObjectName(QStringLiteral("imgLogo"));
    m_logo->setFixedSize(120, 120);
    // The picture is stretched to the fixed square without keeping its proportions: one of 200 x
    // 100 is drawn as 120 x 120.
    m_logo->setScaledContents(true);
    m_logo->setFrameShape(QFrame::StyledPanel);
    auto* gozat = new QPushButton(QStringLiteral("Göz&at"), cerceve);
    gozat->setObjectName(QStringLiteral("cmdBrowseLogo"));
    cerceveDuzen->addWidget(m_logo);
    cerceveDuzen->addWidget(gozat, 0, Qt::AlignBottom);
    duzen->addWidget(cerceve);
    auto* aciklama = new QLabel(
        QStringLiteral(
            "Kurum logosunun basılacak listeler üzerinde çıkabilmesi için bu bölümde bir "
            "resim seçimi yapılması gerekmektedir. Gözat butonuna tıklayarak açılacak "
            "olan pencerede logonun bulunduğu dizini bularak resmi işaretlemelisiniz."),
        m_logoPaneli);
    aciklama->setWordWrap(true);
    duzen->addWidget(aciklama);
    auto* sil = new QPushButton(QStringLiteral("Logo Sil"), m_logoPaneli);
    sil->setObjectName(QStringLiteral("cmdDeleteLogo"));
    auto* kapat = new QPushButton(QStringLiteral("Kapa&t"), m_logoPaneli);
    kapat->setObjectName(QStringLiteral("cmdLogoSelectionClose"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(sil);
    dugmeler->addWidget(kapat);
    duzen->addLayout(dugmeler);
    for (QPushButton* d : {gozat, sil, kapat})
        d->setAutoDefault(false);
    // The width is fixed before adjustSize, because the height of the wrapped explanation depends
    // on it.
    m_logoPaneli->setFixedWidth(420);
    m_logoPaneli->adjustSize();
    // An explicit hide keeps the panel closed when the window is shown; otherwise a child appears
    // together with its parent.
    m_logoPaneli->hide();
    connect(gozat, &QPushButton::clicked, this, &sabit_bilgiler::logoGozat);
    connect(sil, &QPushButton::clicked, this, &sabit_bilgiler::logoSil);
    connect(kapat, &QPushButton::clicked, this, &sabit_bilgiler::logoKapat);
}

// --- values of the grids and the headings -------------------------------------------------------

BaslikOnayFormu sabit_bilgiler::basliklariOku() const
{
    // The texts are taken as typed, without trimming, and each index matches the box created in
    // baslikSekmesiKur.
    BaslikOnayFormu f;
    f.okulAdi = m_raporOkulAdi->text();
    for (int i = 0; i < 4; ++i)
        f.baslik[i] = m_baslik[i]->text();
    for (int k = 0; k < 12; ++k)
        f.onay[k] = m_onay[k]->text();
    return f;
}

// The counterpart of basliklariOku. It does not call degisti() itself; a caller that means the new
// texts as a change has to do so, as standartBaslik does.
void sabit_bilgiler::basliklariYaz(const BaslikOnayFormu& f)
{
    m_raporOkulAdi->setText(f.okulAdi);
    for (int i = 0; i < 4; ++i)
        m_baslik[i]->setText(f.baslik[i]);
    for (int k = 0; k < 12; ++k)
        m_onay[k]->setText(f.onay[k]);
}

// Rows and columns count from 1 in the grids and in the result alike, so cell (1, 1) goes to
// [1][1] and index 0 is left as constructed.
AsgariUcretIzgaralari sabit_bilgiler::izgaralariOku() const
{
    AsgariUcretIzgaralari iz;
    for (int r = 1; r <= kSatir; ++r) {
        for (int k = 1; k <= kAsgariUcretKolonSayisi; ++k)
            iz.ucret[r][k] = m_asgariUcretler->text(r, k);
        for (int k = 1; k <= kOgrenciUcretKolonSayisi; ++k)
            iz.katki[r][k] = m_ogrenciUcretleri->text(r, k);
    }
    return iz;
}

// Rewrites both grids from AsgariUcretIzgaralariDoldur, so typing in them that was not stored is
// replaced.
void sabit_bilgiler::izgaralariDoldur()
{
    // Programmatic writes raise no change events, and the loaded flag keeps "&Kaydet" as it is.
    const bool yuklendi = m_yuklendi;
    m_yuklendi = false;
    const AsgariUcretIzgaralari iz = AsgariUcretIzgaralariDoldur();
    for (int r = 1; r <= kSatir; ++r) {
        for (int k = 1; k <= kAsgariUcretKolonSayisi; ++k)
            m_asgariUcretler->setText(r, k, iz.ucret[r][k]);
        for (int k = 1; k <= kOgrenciUcretKolonSayisi; ++k)
            m_ogrenciUcretleri->setText(r, k, iz.katki[r][k]);
    }
    // The months as shown, for the save to merge with what another clerk stores meanwhile.
    m_anlik.ucretler = AsgariUcretAnligiAl(iz);
    // The earlier value comes back rather than a plain true, so a call made while the window is
    // still loading does not end the loading state.
    m_yuklendi = yuklendi;
}

// --- events -------------------------------------------------------------------------------------

void sabit_bilgiler::standartBaslik()
{
    std::array<QString, 4> mevcut;
    for (int i = 0; i < 4; ++i)
        mevcut[i] = m_baslik[i]->text();
    // The present headings go in along with the province and school names now on the screen, so
    // unsaved names count too.
    const std::array<QString, 4> yeni = StandartBaslik(mevcut, m_ilAdi->text(), m_okulAdi->text());
    for (int i = 0; i < 4; ++i)
        m_baslik[i]->setText(yeni[i]);
    degisti();
}

// The grids are filled again after a successful load; otherwise they keep their contents,
// including typed values.
void sabit_bilgiler::standartYukle(int indeks)
{
    if (AsgariUcretStandartYukle(indeks))
        izgaralariDoldur();
}

// Hands over the month as typed and acts on the outcome: a finished rebuild reloads both grids, an
// invalid month sends the focus back to the box, and other outcomes leave the screen alone.
void sabit_bilgiler::baslangicAyinaGoreDuzenle()
{
    switch (AsgariUcretBaslangicAyinaGoreDuzenle(m_baslamaAyi->text())) {
    case YenidenOlusturmaSonucu::Yapildi:
        izgaralariDoldur();
        break;
    case YenidenOlusturmaSonucu::AyGecersiz:
        m_baslamaAyi->setFocus();
        break;
    default:
        break;
    }
}

// Reads the logo file anew at each opening, then shows the panel over the disabled main area, so
// it behaves like a modal window until logoKapat.
void sabit_bilgiler::logoSecimi()
{
    const QImage resim = ResimYukle(OkulLogoYolu());
    // A missing or unreadable logo has to clear the label, or the picture from an earlier opening
    // would remain.
    if (resim.isNull())
        m_logo->clear();
    else
        m_logo->setPixmap(QPixmap::fromImage(resim));
    m_logoPaneli->move(2040 / kTwip, 2160 / kTwip);
    m_logoPaneli->show();
    // Siblings created after the panel would otherwise lie on top of it.
    m_logoPaneli->raise();
    m_ana->setEnabled(false);
}

void sabit_bilgiler::logoGozat()
{
    // The dialog starts in the folder of the current logo; absolutePath leaves out the file name.
    const QString yol = ui::dialogs().openFile(QStringLiteral("Logo Seçimi"),
                                               QFileInfo(OkulLogoYolu()).absolutePath(),
                                               QStringLiteral("Resim Dosyaları (*.bmp *.jpg)"));
    // An empty path means that no file was chosen, so the present logo stays.
    if (yol.trimmed().isEmpty())
        return;
    // The file is decoded before anything is stored, since the filter goes by extension alone. A
    // text file renamed to .jpg ends in the warning and the stored logo is untouched.
    const QImage resim = ResimYukle(yol);
    if (resim.isNull()) {
        ui::messageBox(QStringLiteral("Seçilen dosya (%1) bir resim olarak okunamadı; logo "
                                      "değiştirilmedi.")
                           .arg(yol),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    // The label changes after the store has succeeded, so it does not show a logo that was not
    // saved.
    if (OkulLogoYaz(yol))
        m_logo->setPixmap(QPixmap::fromImage(resim));
}

// When the deletion fails, the picture stays in view because the logo is still in place.
void sabit_bilgiler::logoSil()
{
    if (OkulLogoSil())
        m_logo->clear();
}

// Nothing is left to save here: choosing and deleting take effect at once in logoGozat and
// logoSil.
void sabit_bilgiler::logoKapat()
{
    m_logoPaneli->hide();
    m_ana->setEnabled(true);
}

} // namespace nuvri
