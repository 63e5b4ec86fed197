/*
 * Builds the controls common to the Morvu windows and ties them together; a derived window places
 * the block from secimAlani along with the label and buttons. A new folder refills two parallel
 * lists, school names and their codes, which are kept at the same index. From the folder, the
 * chosen code and the current school year comes the path of the source file. A long run reports
 * through the function ilerlemeDurumu returns, which can also end it by throwing.
 */
#include "imports/morvu/MorvuPenceresi.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <memory>

namespace nuvri {

void VeritabanlariniHazirla()
{
    // Databases already open are left alone, so a window may call this whoever opened it.
    if (!acikVeritabanlari().gOgrenciDb)
        VeritabaniAc();
}

namespace {

// A number box takes up to nine digits, so its value fits an int, and may stay empty. A class box
// takes free text of at most 20 characters. The validator belongs to the box and is deleted with
// it.
QLineEdit* aralikKutusu(QWidget* ust, const QString& ad, bool sayi)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    if (sayi)
        k->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), k));
    else
        k->setMaxLength(20);
    return k;
}

} // namespace

MorvuPenceresi::MorvuPenceresi(QWidget* parent, const QString& ad, const QString& baslik,
                               const QString& yolEtiketi, const QString& gosterMetni,
                               const QString& kaydetMetni)
    : QDialog(parent), m_yolEtiketi(yolEtiketi)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    m_yol = new QLineEdit(this);
    m_yol->setObjectName(QStringLiteral("TxtPath"));
    m_yolSec = new QPushButton(QStringLiteral("SEÇ"), this);
    m_yolSec->setObjectName(QStringLiteral("CMD_YOL_SEC"));
    // Otherwise the dialog could treat this as its default button, and Enter in a text box would
    // open the folder choice.
    m_yolSec->setAutoDefault(false);
    m_okul = new QComboBox(this);
    m_okul->setObjectName(QStringLiteral("CmbOkul"));
    m_okul->setMinimumContentsLength(34);
    // The width follows the 34 characters above, not the longest school name, so a long name
    // cannot widen the window.
    m_okul->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_okulKodu = new QComboBox(this);
    m_okulKodu->setObjectName(QStringLiteral("CmbOkulKodu"));
    // Never shown: it holds the codes belonging to the names in m_okul, entry by entry.
    m_okulKodu->setVisible(false);
    m_baslNo = aralikKutusu(this, QStringLiteral("wbasl_ogr"), true);
    m_bitisNo = aralikKutusu(this, QStringLiteral("wbitis_ogr"), true);
    m_baslSinif = aralikKutusu(this, QStringLiteral("wbasl_sinif"), false);
    m_bitisSinif = aralikKutusu(this, QStringLiteral("wbitis_sinif"), false);
    // Without the decoding nothing can be read: said at once, not only at the first button.
    m_aciklama = new QLabel(morvu::morvuAlanCozucusu() ? QStringLiteral("Aktarım İşlemi")
                                                       : morvu::MorvuCozucuYokNotu(),
                            this);
    m_aciklama->setObjectName(QStringLiteral("LBL_ACIKLAMA"));
    m_aciklama->setWordWrap(true);
    // Room for three lines is kept from the start, so a status text that wraps does not move the
    // layout.
    m_aciklama->setMinimumHeight(m_aciklama->fontMetrics().lineSpacing() * 3);
    m_goster = new QPushButton(gosterMetni, this);
    m_goster->setObjectName(QStringLiteral("CmdGoster"));
    m_kaydet = new QPushButton(kaydetMetni, this);
    m_kaydet->setObjectName(QStringLiteral("CmdKaydet"));
    m_cikis = new QPushButton(QStringLiteral("Çıkış"), this);
    m_cikis->setObjectName(QStringLiteral("CmdCikis"));

    connect(m_yolSec, &QPushButton::clicked, this, &MorvuPenceresi::CMD_YOL_SEC_Click);
    // Fires on Enter or when the box loses the focus, not on each key, since every refill reads a
    // database file.
    connect(m_yol, &QLineEdit::editingFinished, this, [this] { OkulListesiDoldur(); });
    // Keeps the code list in step with the name list; clearing the names passes -1 and leaves no
    // code chosen.
    connect(m_okul, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_okulKodu->setCurrentIndex(i); });
    connect(m_cikis, &QPushButton::clicked, this, &MorvuPenceresi::CmdCikis_Click);
}

// The controls were created as children of the window; adding them to this grid makes them
// children of the returned block.
QWidget* MorvuPenceresi::secimAlani()
{
    auto* alan = new QWidget(this);
    auto* g = new QGridLayout(alan);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(m_yolEtiketi, alan), 0, 0);
    g->addWidget(m_yol, 0, 1, 1, 4);
    g->addWidget(m_yolSec, 0, 5);
    g->addWidget(new QLabel(QStringLiteral(" OKUL SEÇİMİ"), alan), 1, 0);
    g->addWidget(m_okul, 1, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Başlangıç Bitiş Öğrenci"), alan), 2, 0);
    g->addWidget(m_baslNo, 2, 1);
    g->addWidget(m_bitisNo, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Başlangıç Bitiş Sınıf"), alan), 2, 3);
    g->addWidget(m_baslSinif, 2, 4);
    g->addWidget(m_bitisSinif, 2, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(5, 1);
    setTabOrder(m_yol, m_yolSec);
    setTabOrder(m_yolSec, m_okul);
    setTabOrder(m_okul, m_baslNo);
    setTabOrder(m_baslNo, m_bitisNo);
    setTabOrder(m_bitisNo, m_baslSinif);
    setTabOrder(m_baslSinif, m_bitisSinif);
    return alan;
}

void MorvuPenceresi::TxtPath_Change(const QString& klasor)
{
    // Setting the text from code does not emit editingFinished, so the list is refilled
    // explicitly.
    m_yol->setText(klasor);
    OkulListesiDoldur();
}

void MorvuPenceresi::CMD_YOL_SEC_Click()
{
    const QString klasor = ui::dialogs().folder(m_yolEtiketi.trimmed(), m_yol->text());
    // An empty answer leaves the folder and the school list as they are.
    if (!klasor.isEmpty())
        TxtPath_Change(klasor);
}

void MorvuPenceresi::OkulListesiDoldur()
{
    // Cleared before anything can fail, so schools of the former folder never remain beside a new
    // one.
    m_okul->clear();
    m_okulKodu->clear();
    const QString klasor = m_yol->text().trimmed();
    // A folder without STARTUP.MDB is no error: the lists stay empty and okulKodu then gives 0.
    if (morvu::MorvuStartupDosyasi(klasor).isEmpty())
        return;
    try {
        // Lives only inside the try block, so the busy cursor has ended before an error box
        // appears.
        ui::BusyCursor kum;
        for (const morvu::MorvuOkulu& o : morvu::MorvuOkullari(klasor, oturum().gDersYili)) {
            // The code goes in before the name: the first name added becomes current at once, and
            // its index handler then finds the code already there.
            m_okulKodu->addItem(QString::number(o.kod));
            m_okul->addItem(o.metin());
        }
    } catch (const jet::JetHatasi& h) {
        GenelHataMesaji(0, h.mesaj(), QStringLiteral("KURUM_DOLDUR"), true);
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("KURUM_DOLDUR"), true);
    }
    if (m_okul->count() > 0) {
        m_okul->setCurrentIndex(0);
        m_okulKodu->setCurrentIndex(0);
    }
}

void MorvuPenceresi::CmdCikis_Click()
{
    // Written as typed; MorvuYoluOku trims the line when it reads it back.
    morvu::MorvuYoluYaz(m_yol->text());
    close();
}

qint64 MorvuPenceresi::okulKodu() const
{
    if (m_okul->currentText().trimmed().isEmpty())
        return 0;
    // The code is taken from the parallel list rather than parsed out of the "kod-ad" text. With
    // no school chosen the result is 0, for which MorvuOgrenciDosyasi gives no path.
    return m_okulKodu->itemText(m_okul->currentIndex()).toLongLong();
}

QString MorvuPenceresi::kaynakDosyasi() const
{
    return morvu::MorvuOgrenciDosyasi(m_yol->text().trimmed(), okulKodu(), oturum().gDersYili);
}

morvu::MorvuSuzgeci MorvuPenceresi::suzgec() const
{
    return {m_baslNo->text(), m_bitisNo->text(), m_baslSinif->text(), m_bitisSinif->text()};
}

// Asked for anew on each call, as the installed decoder can be replaced or removed. Check the
// result before building a MorvuKaynagi, which takes a reference.
morvu::MorvuAlanCozucu* MorvuPenceresi::cozucu()
{
    morvu::MorvuAlanCozucu* c = morvu::morvuAlanCozucusu();
    if (!c)
        ui::messageBox(morvu::MorvuCozucuYokMesaji(), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
    return c;
}

void MorvuPenceresi::durum(const QString& metin)
{
    m_aciklama->setText(metin);
    // Painted at once, because a run that blocks the event loop would otherwise show the text only
    // at its end.
    m_aciklama->repaint();
}

std::function<void(int, int)> MorvuPenceresi::ilerlemeDurumu(const QString& metin,
                                                             const QString& ayrac)
{
    // The run shows its count in the please-wait window too, from its first step to the end of
    // the call it is given to, and the clerk's "İptal" there stops it before the next step
    // (IslemDurduruldu: a transaction at hand rolls back as it unwinds).
    auto saat = std::make_shared<QElapsedTimer>();
    // std::function must be copyable and a unique_ptr is not, so it sits in a shared one; all
    // copies then use the same window and timer.
    auto islem = std::make_shared<std::unique_ptr<UzunIslem>>();
    // Reset here, so a stop in an earlier run is not taken for one in this run.
    m_durdurulanSira = 0;
    return [this, metin, ayrac, saat, islem](int sira, int toplam) {
        m_aciklama->setText(metin + ayrac + QString::number(toplam) + QStringLiteral(" / ") +
                            QString::number(sira));
        // The timer is invalid until first started, so the first step is painted without waiting.
        if (!saat->isValid() || saat->elapsed() >= 100) {
            m_aciklama->repaint();
            saat->start();
        }
        // Created at the first step, when the total is known; a run without rows opens no window.
        if (!*islem)
            *islem = std::make_unique<UzunIslem>(metin, toplam);
        if (!(*islem)->adim(sira)) {
            // Stored before the throw, so whoever catches it can ask durdurulanSira where the run
            // ended.
            m_durdurulanSira = sira;
            throw IslemDurduruldu();
        }
    };
}

} // namespace nuvri
