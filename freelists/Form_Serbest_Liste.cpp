/*
 * Shows the pages of a grid as pictures with zoom and page buttons, and prints them. Hazirla hands
 * over the grid and the settings; after that a change of zoom or page only alters m_oran or
 * m_sayfa and ends in ciz, which draws the picture afresh and brings the label and the buttons in
 * line. Screen and printer share SayfaCiz and differ in the resolution and zoom they pass to it.
 */
#include "freelists/Form_Serbest_Liste.h"

#include "core/lib/PencereAraclari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvri::freelists {

namespace {
// Pixels per inch of the page picture at zoom 1. The picture's size and the drawing in it both use
// this value, so they have to change together.
constexpr double kEkranDpi = 96;
}

Form_Serbest_Liste::Form_Serbest_Liste(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Serbest_Liste"));
    setWindowTitle(QString());
    m_oranKutusu = new QComboBox(this);
    m_oranKutusu->setObjectName(QStringLiteral("Cmb_Oran"));
    for (int y = 10; y <= 100; y += 10)
        m_oranKutusu->addItem(QStringLiteral("%") + QString::number(y), y);
    const char* ipuclari[] = {"En Baş Sayfaya Gider", "Bir Önceki Sayfa", "Bir Sonraki Sayfa",
                              "En Son Sayfaya Gider"};
    const char* yazilar[] = {"|<", "<", ">", ">|"};
    auto* ust = new QHBoxLayout;
    ust->addWidget(m_oranKutusu);
    // The index i doubles as the command that SayfaDegistir switches on, so the order of both text
    // arrays must stay first, previous, next, last.
    for (int i = 0; i < 4; ++i) {
        m_dugmeler[i] = DugmeOlustur(this, QString::fromLatin1(yazilar[i]),
                                     QStringLiteral("Cmd_Sayfa_Degistirme_%1").arg(i));
        m_dugmeler[i]->setToolTip(QString::fromUtf8(ipuclari[i]));
        ust->addWidget(m_dugmeler[i]);
        connect(m_dugmeler[i], &QPushButton::clicked, this, [this, i] { SayfaDegistir(i); });
    }
    m_etiket = new QLabel(this);
    m_etiket->setObjectName(QStringLiteral("Lbl_Sayfa_Numarasi"));
    ust->addWidget(m_etiket);
    ust->addStretch();
    auto* yazdir = DugmeOlustur(this, QStringLiteral("Yazdır"), QStringLiteral("Cmd_Yazdir"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("Çıkış"), QStringLiteral("Cmd_Cikis"));
    cikis->setToolTip(QStringLiteral("Çıkış"));
    ust->addWidget(yazdir);
    ust->addWidget(cikis);
    connect(yazdir, &QPushButton::clicked, this, &Form_Serbest_Liste::Yazdir);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only when the user picks an entry, so setCurrentIndex in OranSec does not
    // come back here.
    connect(m_oranKutusu, &QComboBox::activated, this,
            [this](int i) { OranSec(m_oranKutusu->itemData(i).toInt()); });

    m_resim = new QLabel(this);
    m_resim->setObjectName(QStringLiteral("Pic_Liste"));
    auto* arka = new QScrollArea(this);
    arka->setObjectName(QStringLiteral("Pic_Back"));
    arka->setWidget(m_resim);
    arka->setAlignment(Qt::AlignCenter);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(arka, 1);
    PencereBoyutu(this, 1000, 760);
}

void Form_Serbest_Liste::Hazirla(const grid::SpreadGrid* izgara, const SayfaAyarlari& ayar)
{
    // Only the pointer is kept, so the grid must outlive its use here. OranSec comes last because
    // it already draws with the three values set before it.
    m_izgara = izgara;
    m_ayar = ayar;
    m_sayfa = 1;
    OranSec(60);
}

int Form_Serbest_Liste::Sayfa_Sayisi() const
{
    return m_izgara ? SayfaSayisi(m_ayar, m_izgara->maxRows()) : 1;
}

QString Form_Serbest_Liste::sayfaEtiketi() const
{
    return QStringLiteral("Sayfa : ") + QString::number(m_sayfa) + QStringLiteral(" / ")
           + QString::number(Sayfa_Sayisi());
}

void Form_Serbest_Liste::OranSec(int yuzde)
{
    // A value outside the range is pulled to its edge: 5 becomes 10 and gives 0.1. Rounding is
    // needed for the way back, as a product like 0.29 * 100 falls just under 29 and would be cut
    // to 28.
    m_oran = std::clamp(yuzde, 10, 100) / 100.0;
    m_oranKutusu->setCurrentIndex(m_oranKutusu->findData(int(std::lround(m_oran * 100))));
    ciz();
}

void Form_Serbest_Liste::SayfaDegistir(int dugme)
{
    const int son = Sayfa_Sayisi();
    switch (dugme) {
    case 0: m_sayfa = 1; break;
    case 1: m_sayfa = std::max(1, m_sayfa - 1); break;
    case 2: m_sayfa = std::min(son, m_sayfa + 1); break;
    case 3: m_sayfa = son; break;
    default: return;
    }
    ciz();
}

QImage Form_Serbest_Liste::sayfaResmi() const
{
    const KagitTuru& kagit = KagitTuruBul(m_ayar.kagit);
    // Pixels per millimetre at the current zoom: at 60 % it is 96 / 25.4 * 0.6 = 2.27, so a paper
    // 210 mm wide needs 476.2 pixels, rounded up to 477.
    const double nokta = kEkranDpi / 25.4 * m_oran;
    QImage resim(int(std::ceil(kagit.genislikMm * nokta)), int(std::ceil(kagit.yukseklikMm * nokta)),
                 QImage::Format_RGB32);
    // The stated resolution stays at 96 dpi whatever the zoom, since SayfaCiz gets the zoom as a
    // separate argument.
    resim.setDotsPerMeterX(int(std::lround(kEkranDpi / 0.0254)));
    resim.setDotsPerMeterY(int(std::lround(kEkranDpi / 0.0254)));
    // A new QImage holds undefined pixels until it is filled.
    resim.fill(Qt::white);
    if (m_izgara) {
        QPainter boya(&resim);
        boya.setRenderHint(QPainter::Antialiasing);
        SayfaCiz(boya, kEkranDpi, *m_izgara, m_ayar, m_sayfa, m_oran);
    }
    return resim;
}

void Form_Serbest_Liste::ciz()
{
    m_resim->setPixmap(QPixmap::fromImage(sayfaResmi()));
    // The scroll area does not resize its widget by itself, so the label must take the size of the
    // new picture.
    m_resim->resize(m_resim->pixmap().size());
    m_etiket->setText(sayfaEtiketi());
    const int son = Sayfa_Sayisi();
    m_dugmeler[0]->setEnabled(m_sayfa > 1);
    m_dugmeler[1]->setEnabled(m_sayfa > 1);
    m_dugmeler[2]->setEnabled(m_sayfa < son);
    m_dugmeler[3]->setEnabled(m_sayfa < son);
}

bool Form_Serbest_Liste::Yazdir()
{
    if (!m_izgara)
        return false;
    if (!ui::dialogs().hasPrinter()) {
        ui::messageBox(QStringLiteral("Sistemde Yüklü Bir Yazıcı Yok."), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("UYARI"));
        return false;
    }
    const KagitTuru& kagit = KagitTuruBul(m_ayar.kagit);
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageLayout(QPageLayout(QPageSize(QSizeF(kagit.genislikMm, kagit.yukseklikMm), QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF()));
    yazici.setFullPage(true);
    yazici.setFromTo(1, Sayfa_Sayisi());
    if (!ui::dialogs().choosePrinter(yazici, QStringLiteral("Yazdırma Seçenekleri")))
        return false;
    // A page number of 0 means that no range was chosen. With 5 pages, a range of 2 to 9 prints 2
    // to 5.
    const int ilk = yazici.fromPage() > 0 ? yazici.fromPage() : 1;
    const int son = yazici.toPage() > 0 ? std::min(yazici.toPage(), Sayfa_Sayisi()) : Sayfa_Sayisi();
    QPainter boya;
    if (!boya.begin(&yazici)) {
        ui::messageBox(QStringLiteral("Yazıcıya yazdırılamadı."), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("UYARI"));
        return false;
    }
    for (int s = ilk; s <= son; ++s) {
        // begin has already opened the first sheet, so a new one is started only between pages.
        if (s > ilk)
            yazici.newPage();
        SayfaCiz(boya, yazici.resolution(), *m_izgara, m_ayar, s, 1.0);
    }
    boya.end();
    return true;
}

}  // namespace nuvri::freelists
