// The photo scanning and cropping windows.
#include "students/photos/FotografTarama.h"

#include "core/lib/FileHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/scan/Image.h"
#include "platform/scan/Scanner.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenFoto.h"
#include "students/records/OgrenciFoto.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

namespace nuvri {

// The display box (Picture2): the working picture at its own size with the selection drawn
// over it in an inverting pen; the mouse goes to the window.
class ResimKutusu : public QWidget {
public:
    // The box keeps the picture, while the selection points live in m_pencere; the mouse handlers
    // pass positions in the box's own coordinates, and paintEvent reads the points back from the
    // window.
    explicit ResimKutusu(ResimTaramaPenceresi* pencere, QWidget* ust) : QWidget(ust), m_pencere(pencere)
    {
        setObjectName(QStringLiteral("Picture2"));
        setMouseTracking(false);
    }
    void resimVer(const QImage& resim)
    {
        m_resim = resim;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!m_resim.isNull())
            p.drawImage(0, 0, m_resim);
        // NotDestination flips the pixels under the pen and ignores its colour, so the frame
        // stands out on dark and light areas alike; a start equal to the end means no selection
        // and draws nothing.
        if (m_pencere->m_bas != m_pencere->m_son) {
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.setPen(QPen(Qt::white, 3));
            p.drawRect(scan::selectionRect(m_pencere->m_bas, m_pencere->m_son));
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_pencere->SecimBaslat(e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            m_pencere->SecimSurukle(e->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_pencere->SecimBitir(); }

private:
    ResimTaramaPenceresi* m_pencere;
    QImage m_resim;
};

namespace {

QSlider* tonSurgusu(QWidget* ust, const QString& ad)
{
    auto* s = new QSlider(Qt::Horizontal, ust);
    s->setObjectName(ad);
    s->setRange(-100, 100);
    s->setValue(0);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(50);
    return s;
}

QLabel* baglanti(QWidget* ust, const QString& ad, const QString& metin)
{
    auto* l = new QLabel(metin, ust);
    l->setObjectName(ad);
    l->setStyleSheet(QStringLiteral("QLabel { color: #800000; } QLabel:hover { color: red; border: 1px solid black; }"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A label that reports its clicks.
class TiklanirEtiket : public QObject {
public:
    // The filter object is a child of the label it watches, so Qt deletes it with the label and
    // the bare `new` in kur needs no owner.
    TiklanirEtiket(QLabel* etiket, std::function<void()> eylem) : QObject(etiket), m_eylem(std::move(eylem))
    {
        etiket->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            m_eylem();
        return false;
    }

private:
    std::function<void()> m_eylem;
};

}  // namespace

// Sets the dialog's own properties and builds no widgets; the subclass constructor does that by
// calling kur once its name panel is ready.
ResimTaramaPenceresi::ResimTaramaPenceresi(const QString& ad, QWidget* ust) : QDialog(ust)
{
    setObjectName(ad);
    setWindowTitle(QStringLiteral("Fotoğraf Tarama"));
    setModal(true);
}

QWidget* ResimTaramaPenceresi::Picture2() const
{
    return m_kutu;
}

namespace {

// The working files of this copy of the program: a clerk scanning on another computer over the
// same data root has files of his own.
QString calismaDosyasi(const QString& ad)
{
    // Created on first use and kept for the whole process, so both working files lie in one folder
    // with a unique suffix; QTemporaryDir removes it when the static is destroyed at exit.
    static const QTemporaryDir klasor(QDir::temp().filePath(QStringLiteral("nuvri-tarama-XXXXXX")));
    return QDir(klasor.path()).filePath(ad);
}

}  // namespace

QString ResimTaramaPenceresi::TaramaDosyasi()
{
    return calismaDosyasi(QStringLiteral("tarafile.jpg"));
}

QString ResimTaramaPenceresi::GeciciDosya()
{
    return calismaDosyasi(QStringLiteral("Temp_file.jpg"));
}

// Builds and connects the widgets and leaves those that need a picture disabled. `adPaneli` is the
// subclass's name panel, placed between the tone sliders and the exit button; m_text1 must exist
// before the call, as the last lines disable it.
void ResimTaramaPenceresi::kur(QWidget* adPaneli)
{
    m_alan = new QFrame(this);
    m_alan->setObjectName(QStringLiteral("Picture1"));
    m_alan->setFrameShape(QFrame::Box);
    // The border is added on both sides, so the box moved inside it has the full GosterimAlani.
    m_alan->setFixedSize(GosterimAlani() + QSize(2 * m_alan->frameWidth(), 2 * m_alan->frameWidth()));
    m_kutu = new ResimKutusu(this, m_alan);
    m_kutu->move(m_alan->frameWidth(), m_alan->frameWidth());
    m_kutu->resize(GosterimAlani());

    m_onizleme = new QLabel(this);
    m_onizleme->setObjectName(QStringLiteral("Picture3"));
    m_onizleme->setFrameShape(QFrame::Box);
    m_onizleme->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_onizleme->setFixedSize(OnizlemeKutusu() + QSize(2, 2));

    auto* cagir = new QPushButton(QStringLiteral("&Resim Çağır"), this);
    cagir->setObjectName(QStringLiteral("Command1"));
    auto* tara = new QPushButton(QStringLiteral("Resim &Tara"), this);
    tara->setObjectName(QStringLiteral("Command3"));
    m_resimAl = new QPushButton(QStringLiteral("Resim &Al"), this);
    m_resimAl->setObjectName(QStringLiteral("Command2"));
    m_izle = new QCheckBox(QStringLiteral("Resim Alırken İzle"), this);
    m_izle->setObjectName(QStringLiteral("Check1"));
    m_slider1 = tonSurgusu(this, QStringLiteral("Slider1"));
    m_slider2 = tonSurgusu(this, QStringLiteral("Slider2"));
    auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    cikis->setObjectName(QStringLiteral("Command4"));

    // The scan panel, over the buttons while it is open.
    m_taramaPaneli = new QFrame(this);
    m_taramaPaneli->setObjectName(QStringLiteral("Picture6"));
    static_cast<QFrame*>(m_taramaPaneli)->setFrameShape(QFrame::Box);
    m_taramaPaneli->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(m_taramaPaneli);
    QLabel* sec = baglanti(m_taramaPaneli, QStringLiteral("Label2_0"), QStringLiteral("Tarayıcı Seç"));
    QLabel* basla = baglanti(m_taramaPaneli, QStringLiteral("Label2_1"), QStringLiteral("Taramaya Başla"));
    QLabel* iptal = baglanti(m_taramaPaneli, QStringLiteral("Label2_2"), QStringLiteral("İptal"));
    panel->addWidget(sec);
    panel->addWidget(basla);
    panel->addWidget(iptal);
    new TiklanirEtiket(sec, [this] {
        m_taramaPaneli->hide();
        TarayiciSec();
    });
    new TiklanirEtiket(basla, [this] {
        m_taramaPaneli->hide();
        Taramaya_Basla();
    });
    new TiklanirEtiket(iptal, [this] { m_taramaPaneli->hide(); });
    m_taramaPaneli->hide();

    auto* tonlar = new QGridLayout;
    const auto olcek = [this](QGridLayout* g, int satir) {
        g->addWidget(new QLabel(QStringLiteral("-100"), this), satir, 0, Qt::AlignLeft);
        g->addWidget(new QLabel(QStringLiteral(" 0"), this), satir, 1, Qt::AlignHCenter);
        g->addWidget(new QLabel(QStringLiteral("+100"), this), satir, 2, Qt::AlignRight);
    };
    tonlar->addWidget(m_slider1, 0, 0, 1, 3);
    olcek(tonlar, 1);
    tonlar->addWidget(m_slider2, 2, 0, 1, 3);
    olcek(tonlar, 3);

    auto* sag = new QVBoxLayout;
    sag->addWidget(cagir);
    sag->addWidget(tara);
    sag->addWidget(m_onizleme, 0, Qt::AlignHCenter);
    sag->addWidget(m_resimAl);
    sag->addWidget(m_izle);
    sag->addLayout(tonlar);
    sag->addWidget(adPaneli);
    sag->addStretch();
    sag->addWidget(cikis);

    auto* ana = new QHBoxLayout;
    ana->addWidget(m_alan, 0, Qt::AlignTop);
    ana->addLayout(sag);
    auto* durum = new QStatusBar(this);
    durum->setSizeGripEnabled(false);
    durum->showMessage(QStringLiteral("Tarayıcı Durumu"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ana);
    duzen->addWidget(durum);

    connect(cagir, &QPushButton::clicked, this, [this] {
        const QString yol = ui::dialogs().openFile(QStringLiteral("Resim Çağır"), oturum().gProgramYolu,
                                                   QStringLiteral("Resim Dosyaları (*.bmp *.jpg)"));
        if (!yol.isEmpty())
            DosyaYukle(yol);
    });
    connect(tara, &QPushButton::clicked, this, [this] {
        m_kutu->setEnabled(false);
        m_text1->setEnabled(false);
        // The panel belongs to no layout, so it is sized by hand, put where "Resim &Al" currently
        // stands and raised above the buttons it covers.
        m_taramaPaneli->adjustSize();
        m_taramaPaneli->move(m_resimAl->geometry().topLeft());
        m_taramaPaneli->raise();
        m_taramaPaneli->show();
    });
    connect(m_resimAl, &QPushButton::clicked, this, [this] {
        Resim_Kes();
        adKutusunuAc();
    });
    connect(m_slider1, &QSlider::valueChanged, this, [this](int v) { tonDegisti(1, v); });
    connect(m_slider2, &QSlider::valueChanged, this, [this](int v) { tonDegisti(2, v); });
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Enter in a name box saves or moves on; it never presses another button.
    for (QPushButton* d : findChildren<QPushButton*>())
        d->setAutoDefault(false);
    FormuOrtala(this);
    // Start state: with no picture yet nothing can be selected, cut, toned or named; Resim_Oranla
    // enables the box and the sliders once a picture has loaded.
    m_kutu->setEnabled(false);
    m_text1->setEnabled(false);
    m_resimAl->setEnabled(false);
    m_slider1->setEnabled(false);
    m_slider2->setEnabled(false);
}

// Runs after a cut or a tone change. fotoyuYaz disables m_text1 once a photo is saved, so this is
// what opens it again, empty and focused for the next number or name.
void ResimTaramaPenceresi::adKutusunuAc()
{
    m_text1->setEnabled(true);
    m_text1->clear();
    m_text1->setFocus();
}

void ResimTaramaPenceresi::DosyaYukle(const QString& yol)
{
    m_bas = QPoint(0, 0);
    m_son = QPoint(1, 1);
    m_yuklu = false;
    // A changed slider emits valueChanged at once, which runs tonDegisti; the flag makes that
    // return, so putting the sliders back neither redraws nor cuts the old picture. The stored
    // tones are then not updated either and have to be zeroed separately below.
    m_programSlider = true;
    m_slider1->setValue(0);
    m_slider2->setValue(0);
    m_programSlider = false;
    m_ton1 = m_ton2 = 0;
    Resim_Oranla(yol);
    // Without this the photo cut from the previous picture could still be saved; fotoyuYaz refuses
    // a null photo.
    m_foto = QImage();
    m_yuklu = true;
}

// Keeps a picture in two forms: m_kaynak at full size, which Resim_Kes cuts from, and m_calisma
// fitted to the display area, which the box shows. With a factor of 0.5 a 1600 × 1200 picture is
// shown at 800 × 600 but still cut from its 1600 × 1200 pixels. A file that does not load brings a
// message and Duzelt.
void ResimTaramaPenceresi::Resim_Oranla(const QString& yol)
{
    ui::BusyCursor kum;
    int kod = scan::LoadFailed;
    const QImage resim = scan::loadPicture(yol, &kod);
    if (kod != scan::LoadOk) {
        ui::messageBox(QStringLiteral("Dosya Formatı Geçersiz."));
        Duzelt();
        return;
    }
    m_kaynak = resim;
    m_kutu->setEnabled(true);
    const double oran = scan::fitFactor(QSizeF(GosterimAlani()), QSizeF(resim.size()));
    m_calisma = oran == 1.0 ? resim
                            : resim.scaled(scan::scaledSize(resim.size(), oran), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
    // The fitted copy without tones: every tone change starts again from it.
    scan::saveJpeg(m_calisma, GeciciDosya());
    // The box takes the fitted picture's exact size, so mouse positions are its pixels, and
    // Resim_Kes can hand the box size to sourceCrop as the scale the selection was drawn in.
    m_kutu->resize(m_calisma.size());
    m_kutu->resimVer(m_calisma);
    m_onizleme->clear();
    m_slider1->setEnabled(true);
    m_slider2->setEnabled(true);
}

// Back to the empty state after a failed load or scan: the three images are dropped, the box gets
// its full size and place again, and the inputs that need a picture are disabled. A null m_kaynak
// is also how Taramaya_Basla learns that Resim_Oranla failed.
void ResimTaramaPenceresi::Duzelt()
{
    m_calisma = QImage();
    m_kaynak = QImage();
    m_foto = QImage();
    m_kutu->resimVer(QImage());
    m_kutu->setEnabled(false);
    m_kutu->resize(GosterimAlani());
    m_kutu->move(m_alan->frameWidth(), m_alan->frameWidth());
    m_onizleme->clear();
    m_text1->setEnabled(false);
    m_resimAl->setEnabled(false);
    m_programSlider = true;
    m_slider1->setValue(0);
    m_slider2->setValue(0);
    m_programSlider = false;
    m_ton1 = m_ton2 = 0;
    m_slider1->setEnabled(false);
    m_slider2->setEnabled(false);
}

void ResimTaramaPenceresi::TarayiciSec()
{
    const QList<scan::ScanDevice> cihazlar = scan::scanDevices();
    if (cihazlar.isEmpty()) {
        ui::messageBox(QStringLiteral("Bağlı bir tarayıcı bulunamadı."), ui::Buttons::Ok,
                       ui::Icon::Information, QStringLiteral("KEMRU"));
        return;
    }
    QStringList adlar;
    // The device chosen earlier is preselected, or the first one when m_cihaz matches none. The
    // name in brackets tells apart scanners with the same description.
    int secili = 0;
    for (int i = 0; i < cihazlar.size(); ++i) {
        adlar << cihazlar.at(i).description + QStringLiteral(" (") + cihazlar.at(i).name + QLatin1Char(')');
        if (cihazlar.at(i).name == m_cihaz)
            secili = i;
    }
    bool tamam = false;
    const QString secim = QInputDialog::getItem(this, QStringLiteral("Tarayıcı Seç"), QStringLiteral("Tarayıcı:"),
                                                adlar, secili, false, &tamam);
    // The list is not editable, so the chosen text is one of `adlar` and indexOf finds it;
    // cancelling keeps the earlier device.
    if (tamam)
        m_cihaz = cihazlar.at(adlar.indexOf(secim)).name;
}

// Holds the scan function in one static shared by the scanning windows and returns it by
// reference, so assigning to the result replaces what Taramaya_Basla runs; the default calls
// scan::acquire.
std::function<scan::ScanResult(const QString&)>& ResimTaramaPenceresi::TaramaIslevi()
{
    static std::function<scan::ScanResult(const QString&)> islev = [](const QString& cihaz) {
        return scan::acquire(cihaz);
    };
    return islev;
}

// Scans with m_cihaz and takes the image along the same path as an opened file: it is written to
// TaramaDosyasi as JPEG and read back by Resim_Oranla. A failed scan or save shows a message and
// ends in Duzelt.
void ResimTaramaPenceresi::Taramaya_Basla()
{
    ui::BusyCursor kum;
    const scan::ScanResult sonuc = TaramaIslevi()(m_cihaz);
    if (sonuc.code != scan::ScanOk) {
        const QString metin = sonuc.code == scan::ScanCancelled     ? QStringLiteral("Tarama İptal Edildi")
                              : sonuc.code == scan::ScanCannotStart ? QStringLiteral("Başlangıç Hatası")
                                                                    : QStringLiteral("Scanner Hatası");
        ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("KEMRU"));
        Duzelt();
        m_taramaPaneli->hide();
        m_kutu->setEnabled(false);
        return;
    }
    QString hata;
    if (!scan::saveJpeg(sonuc.image, TaramaDosyasi(), &hata)) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("KEMRU"));
        Duzelt();
        return;
    }
    Resim_Oranla(TaramaDosyasi());
    m_programSlider = true;
    m_slider1->setValue(0);
    m_slider2->setValue(0);
    m_programSlider = false;
    m_ton1 = m_ton2 = 0;
    // Resim_Oranla returns nothing; after a failure m_kaynak is null, and the sliders stay
    // disabled.
    m_slider1->setEnabled(!m_kaynak.isNull());
    m_slider2->setEnabled(!m_kaynak.isNull());
    m_yuklu = true;
}

void ResimTaramaPenceresi::SecimBaslat(const QPoint& nokta)
{
    m_bas = nokta;
    m_surukleniyor = true;
}

void ResimTaramaPenceresi::SecimSurukle(const QPoint& nokta)
{
    if (!m_surukleniyor)
        return;
    // While the button is held Qt goes on sending moves from outside the box, so the end point is
    // kept within its size.
    m_son = scan::clampToBox(nokta, m_kutu->size());
    m_kutu->update();
    if (m_izle->isChecked())
        Resim_Kes();
}

// With "Resim Alırken İzle" on, the drag has been cutting the photo at each move, so the name box
// opens at once; otherwise the cut waits for "Resim &Al", which is enabled here.
void ResimTaramaPenceresi::SecimBitir()
{
    m_surukleniyor = false;
    if (!m_izle->isChecked())
        m_resimAl->setEnabled(true);
    else
        adKutusunuAc();
}

// Cuts from m_kaynak rather than from the fitted copy, so the photo keeps the source's resolution,
// and applies both tones to the cut in the same step. With no picture or an empty crop it returns
// early, and m_foto and the preview stay as they were.
void ResimTaramaPenceresi::Resim_Kes()
{
    if (m_kaynak.isNull())
        return;
    const QRect secim = scan::selectionRect(m_bas, m_son);
    const QRect kesit = scan::sourceCrop(secim, m_kutu->size(), m_kaynak.size());
    if (kesit.isEmpty())
        return;
    m_foto = scan::cropAndTone(m_kaynak, kesit, m_ton1, m_ton2);
    // Only the preview is scaled down to its small box; m_foto keeps the size of the cut.
    const QSize boy = scan::previewSize(m_foto.size(), OnizlemeKutusu());
    if (boy.isEmpty()) {
        m_onizleme->clear();
        return;
    }
    m_onizleme->setPixmap(QPixmap::fromImage(
        m_foto.scaled(boy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Handles both sliders, with `hangi` 1 or 2. A move by the user redraws the box, cuts the photo
// anew and reopens the name box, so the picture shown, the preview and the photo to be saved carry
// the same tones.
void ResimTaramaPenceresi::tonDegisti(int hangi, int deger)
{
    if (m_programSlider)
        return;
    (hangi == 1 ? m_ton1 : m_ton2) = deger;
    if (!m_yuklu)
        return;
    yenidenCiz();
    Resim_Kes();
    adKutusunuAc();
}

void ResimTaramaPenceresi::yenidenCiz()
{
    // From the fitted copy every time, so tones are never applied twice.
    int kod = scan::LoadFailed;
    const QImage temel = scan::loadPicture(GeciciDosya(), &kod);
    if (kod != scan::LoadOk)
        return;
    m_calisma = scan::adjustTones(temel, m_ton1, m_ton2);
    m_kutu->resimVer(m_calisma);
}

// Common end of both Kaydet methods: photo, write permission and replacing an existing file are
// checked in that order, and `yaz` runs only when they pass. `yol` serves just the question about
// replacing; the writer is not given it. A failing `yaz` has its `hata` text shown and gives
// false.
bool ResimTaramaPenceresi::fotoyuYaz(const QString& yol, const std::function<bool(QString*)>& yaz)
{
    if (m_foto.isNull()) {
        ui::messageBox(QStringLiteral("Kaydedilecek fotoğraf yok: önce resmin bir bölümünü seçip alın."));
        return false;
    }
    if (!YazmaHakkiKontrol())
        return false;
    if (QFileInfo(yol).isFile() &&
        ui::messageBox(QStringLiteral("Bu fotoğraf zaten var:\n") + QDir::toNativeSeparators(yol) +
                           QStringLiteral("\nYenisiyle değiştirilsin mi?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Fotoğraf Tarama"), 2) !=
            ui::Answer::Yes)
        return false;
    QString hata;
    if (!yaz(&hata)) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Fotoğraf Tarama"));
        return false;
    }
    m_text1->setEnabled(false);
    return true;
}

// m_text1 is created before kur, which disables it. Its limit of 11 characters matches the number
// Kaydet accepts, and Enter is what saves, as this window has no save button.
Frm_resimtarama::Frm_resimtarama(QWidget* ust) : ResimTaramaPenceresi(QStringLiteral("Frm_resimtarama"), ust)
{
    auto* panel = new QWidget(this);
    auto* d = new QVBoxLayout(panel);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(new QLabel(QStringLiteral("TC Kimlik No"), panel));
    m_text1 = new QLineEdit(panel);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setMaxLength(11);
    d->addWidget(m_text1);
    connect(m_text1, &QLineEdit::returnPressed, this, &Frm_resimtarama::Kaydet);
    kur(panel);
}

void Frm_resimtarama::Kaydet()
{
    const QString tc = m_text1->text().trimmed();
    // Only an 11-digit number ever names a file.
    if (!TcKimlikNoBicimindeMi(tc)) {
        ui::messageBox(QStringLiteral("Öğrenci TC Kimlik No Girmediniz"));
        m_text1->clear();
        m_text1->setFocus();
        return;
    }
    fotoyuYaz(OgrenciFotoYolu(tc), [&](QString* hata) { return OgrenciFotoYaz(tc, Photo3(), hata); });
}

Frm_resimtarama_ogrt::Frm_resimtarama_ogrt(QWidget* ust)
    : ResimTaramaPenceresi(QStringLiteral("Frm_resimtarama_ogrt"), ust)
{
    auto* panel = new QWidget(this);
    auto* d = new QVBoxLayout(panel);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(new QLabel(QStringLiteral("Koord.Öğretmen Ad Soyad"), panel));
    m_text1 = new QLineEdit(panel);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setMaxLength(20);
    m_text2 = new QLineEdit(panel);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setMaxLength(20);
    m_kaydet = new QPushButton(QStringLiteral("Ad Soyad Girilen Öğretmeni Kaydet"), panel);
    m_kaydet->setObjectName(QStringLiteral("CMD_KAYDET"));
    d->addWidget(m_text1);
    d->addWidget(m_text2);
    d->addWidget(m_kaydet);
    // Enter in the first box only moves on to the second; saving takes the button, as the file
    // name is made from both.
    connect(m_text1, &QLineEdit::returnPressed, this, [this] { m_text2->setFocus(); });
    connect(m_kaydet, &QPushButton::clicked, this, &Frm_resimtarama_ogrt::Kaydet);
    kur(panel);
}

void Frm_resimtarama_ogrt::Kaydet()
{
    const QString ad = m_text1->text().trimmed();
    const QString soyad = m_text2->text().trimmed();
    if (ad.isEmpty() || soyad.isEmpty()) {
        ui::messageBox(QStringLiteral("Öğretmen AdSoyad Girmediniz"));
        m_text1->setFocus();
        return;
    }
    // Texts that pass the empty test can still yield no file name, and that case brings the same
    // message.
    const QString dosya = OgretmenFotoDosyaAdi(ad, soyad);
    if (dosya.isEmpty()) {
        ui::messageBox(QStringLiteral("Öğretmen AdSoyad Girmediniz"));
        m_text1->setFocus();
        return;
    }
    // If OgretmenFotoYolu finds a photo for the teacher, that file is the one the replace question
    // is about; otherwise the question looks at the new name in the teachers' picture folder.
    const QString mevcut = OgretmenFotoYolu(ad, soyad);
    fotoyuYaz(mevcut.isEmpty() ? QDir(OgretmenResimKlasoru()).filePath(dosya) : mevcut,
              [&](QString* hata) { return FotoKaydet(ad, soyad, Photo3(), hata); });
}

}  // namespace nuvri
