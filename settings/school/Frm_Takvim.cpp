/*
 * Edits a calendar of day codes that lives in m_takvim; the grid is a view redrawn from it and is
 * never read back for codes. Keys pressed in the grid and clicks on the legend labels meet in
 * eventFilter and go on to islemUygula, which changes the day under the cursor, redraws it with
 * its month's total and moves on. m_gosterilen holds the calendar as last read from the table and
 * goes to the save beside the edited one, so it may change only when the table is read again. A
 * newly created calendar stays in memory until it is saved.
 */
#include "settings/school/Frm_Takvim.h"

#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

constexpr int kSatirSayisi = DonemAyTablosu::kAySayisi;
// Column 1 holds the month label, columns 2 to 32 the days and column 33 the total.
constexpr int kToplamKolonu = 33;

// Day 1 is in column 2 and day 31 in column 32; islemUygula and hucreyeGirildi undo this with
// column minus 1, so the three must change together.
int gunKolonu(int gun)
{
    return gun + 1;
}

} // namespace

Frm_Takvim::Frm_Takvim(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Takvim"));
    setWindowTitle(QStringLiteral(" Çalışma Takvimi"));
    setModal(true);

    m_baslik = new QLabel(this);
    m_baslik->setObjectName(QStringLiteral("Lbl_Baslik"));
    m_baslik->setAlignment(Qt::AlignCenter);
    QFont yazi = m_baslik->font();
    yazi.setBold(true);
    m_baslik->setFont(yazi);

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("vaSpread1"));
    m_izgara->setMaxRows(kSatirSayisi);
    m_izgara->setMaxCols(kToplamKolonu);
    m_izgara->setText(0, 1, QStringLiteral("Aylar Günler"));
    for (int gun = 1; gun <= 31; ++gun) {
        m_izgara->setText(0, gunKolonu(gun), QString::number(gun));
        m_izgara->setColWidth(gunKolonu(gun), 2);
    }
    m_izgara->setText(0, kToplamKolonu, QStringLiteral("Toplam Tatil"));
    m_izgara->setColWidth(1, 14);
    for (int kolon = 1; kolon <= kToplamKolonu; ++kolon)
        m_izgara->setColumnType(kolon, grid::CellType::Static);
    // The filter sits on the inner table, not on the SpreadGrid around it, because key presses are
    // delivered to the widget that has the focus.
    m_izgara->table()->installEventFilter(this);
    // Qt counts cells from 0 and SpreadGrid from 1, hence the added 1; Qt's -1 for no cell becomes
    // 0. The signal gives the new cell first, while hucreyeGirildi takes the old one first.
    connect(m_izgara->table(), &QTableWidget::currentCellChanged, this,
            [this](int satir, int kolon, int eskiSatir, int eskiKolon) {
                hucreyeGirildi(eskiSatir + 1, eskiKolon + 1, satir + 1, kolon + 1);
            });

    m_tarih = new QLineEdit(this);
    m_tarih->setObjectName(QStringLiteral("Txt_Tarih"));
    m_tarih->setReadOnly(true);
    m_tatilOlustur = new QCheckBox(QStringLiteral("Tatil günlerinide oluştur"), this);
    m_tatilOlustur->setObjectName(QStringLiteral("chkTatilOlustur"));
    // Must be set before yukle runs at the end, since takvimiGoster reads it when it has to create
    // a calendar.
    m_tatilOlustur->setChecked(true);

    // The legend; a click on a key label acts as its key on the day under the cursor.
    auto* lejant = new QGridLayout;
    // A row without an operation is plain text: the label for Space gets no hand cursor and no
    // event filter, so a click on it does nothing.
    const struct {
        const char* ad;
        QString tus;
        QString anlam;
        std::optional<TakvimIslemi> islem;
    } satirlar[] = {
        {"Lbl_Tus_0", QStringLiteral(" Enter-T"), QStringLiteral(" Tatil"), TakvimIslemi::Tatil},
        {"Lbl_Tus_1", QStringLiteral(" F7-Y"), QStringLiteral(" Yarım Gün Tatil"),
         TakvimIslemi::YarimGun},
        {"Lbl_Tus_2", QStringLiteral(" F8-I"), QStringLiteral(" İdari Tatil"), TakvimIslemi::Idari},
        {"Lbl_Tus_3", QStringLiteral(" F9-S"), QStringLiteral(" Tatil (Sömestir ve Yaz Tatili)"),
         TakvimIslemi::Somestir},
        {"Lbl_Tus_4", QStringLiteral(" Space"), QStringLiteral(" Tatil Bilgisini Sil"),
         std::nullopt},
    };
    int s = 0;
    for (const auto& satir : satirlar) {
        auto* tus = new QLabel(satir.tus, this);
        tus->setObjectName(QString::fromLatin1(satir.ad));
        lejant->addWidget(tus, s, 0);
        lejant->addWidget(new QLabel(satir.anlam, this), s, 1);
        if (satir.islem) {
            tus->setCursor(Qt::PointingHandCursor);
            // The operation travels with the label as a number; eventFilter knows a legend label
            // by this property and casts the number back.
            tus->setProperty("takvimIslemi", static_cast<int>(*satir.islem));
            tus->installEventFilter(this);
        }
        ++s;
    }
    auto* ipucu = new QLabel(QStringLiteral("Güne işlenmiş tatili silmek için, silinecek günün "
                                            "üstüne gelip, ilgili tatilin kısa yoluna veya "
                                            "tuşuna tekrar basınız..."),
                             this);
    ipucu->setWordWrap(true);

    m_olustur = new QPushButton(QStringLiteral("&Takvim Oluştur"), this);
    m_olustur->setObjectName(QStringLiteral("cmd_Takvim"));
    m_kayit = new QPushButton(QStringLiteral("Ka&yıt"), this);
    m_kayit->setObjectName(QStringLiteral("CMD_KAYIT"));
    m_cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
    m_cikis->setObjectName(QStringLiteral("Command1"));
    // Enter is a calendar key here; without this, Enter pressed while the focus is outside the
    // grid could press one of the buttons.
    for (QPushButton* d : {m_olustur, m_kayit, m_cikis})
        d->setAutoDefault(false);

    auto* alt = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->addWidget(m_tarih);
    sol->addWidget(m_tatilOlustur);
    sol->addLayout(lejant);
    sol->addWidget(ipucu);
    alt->addLayout(sol, 1);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(m_olustur);
    dugmeler->addWidget(m_kayit);
    dugmeler->addWidget(m_cikis);
    dugmeler->addStretch();
    alt->addLayout(dugmeler);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_baslik);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(alt);

    connect(m_olustur, &QPushButton::clicked, this, &Frm_Takvim::cmd_Takvim_Click);
    connect(m_kayit, &QPushButton::clicked, this, &Frm_Takvim::CMD_KAYIT_Click);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);

    resize(1100, 560);
    yukle();
}

void Frm_Takvim::yukle()
{
    // The database is opened before takvimiGoster reads the months from it, and the busy cursor
    // lasts until the grid is filled.
    ui::BusyCursor kum;
    VeritabaniAc();
    m_baslik->setText(TakvimBasligi(oturum().gDersYili));
    takvimiGoster();
}

void Frm_Takvim::takvimiGoster()
{
    int bulunan = 0;
    m_takvim = TakvimOku(donemAyTablosu(), &bulunan);
    // Copied before a new calendar can take the place of m_takvim, so the save compares with what
    // the table really held and not with days that were only generated.
    m_gosterilen = m_takvim;
    // One stored month is enough to keep what was read; a calendar is generated only when none was
    // found.
    if (bulunan == 0)
        m_takvim = TakvimOlustur(donemAyTablosu(), m_tatilOlustur->isChecked());
    izgarayiDoldur();
}

void Frm_Takvim::cmd_Takvim_Click()
{
    // Replaces every edit made in the grid. m_gosterilen is left alone, because the table has not
    // changed.
    m_takvim = TakvimOlustur(donemAyTablosu(), m_tatilOlustur->isChecked());
    izgarayiDoldur();
}

// When nothing was done (Yapilmadi) the grid keeps the user's edits, so the save can be tried
// again.
void Frm_Takvim::CMD_KAYIT_Click()
{
    // After a save or a conflict the grid shows the calendar as stored, days another clerk
    // kept there included, and the next save compares with it.
    if (TakvimKaydetYetkili(m_takvim, m_gosterilen) != TakvimKayitSonucu::Yapilmadi)
        takvimiGoster();
}

void Frm_Takvim::izgarayiDoldur()
{
    const DonemAyTablosu& aylar = donemAyTablosu();
    for (int satir = 1; satir <= kSatirSayisi; ++satir) {
        m_izgara->setText(satir, 1, TakvimAyEtiketi(aylar, satir));
        for (int gun = 1; gun <= 31; ++gun)
            hucreyiGoster(satir, gun);
        toplamiGoster(satir);
    }
}

void Frm_Takvim::hucreyiGoster(int satir, int gun)
{
    // m_takvim is indexed by the grid row, from 1, and the codes by the day of the month, from 1,
    // so neither needs converting here.
    const TakvimAyi& ay = m_takvim[satir];
    const QChar kod = ay.kod[gun];
    const int kolon = gunKolonu(gun);
    // A day without a code holds a null character, which would otherwise become a string of length
    // one instead of an empty cell.
    m_izgara->setText(satir, kolon, kod.isNull() ? QString() : QString(kod));
    m_izgara->setLocked(satir, kolon, ay.kilitli[gun]);
    m_izgara->setCellBackColor(satir, kolon, TakvimKodRengi(kod, ay.kilitli[gun]));
    m_izgara->setCellForeColor(satir, kolon, QColor(Qt::black));
}

void Frm_Takvim::toplamiGoster(int satir)
{
    m_izgara->setText(satir, kToplamKolonu, QString::number(ToplamTatil(m_takvim[satir])));
}

void Frm_Takvim::islemUygula(TakvimIslemi islem)
{
    const int satir = m_izgara->activeRow();
    const int gun = m_izgara->activeCol() - 1;
    // The active cell need not be a day: the label column gives day 0 and the total column day 32,
    // and both are turned away before m_takvim is indexed.
    if (satir < 1 || satir > kSatirSayisi || gun < 1 || gun > 31)
        return;
    TakvimGunIsle(m_takvim[satir], gun, islem);
    // Only this day and its month's total depend on the change, so the rest of the grid is not
    // redrawn.
    hucreyiGoster(satir, gun);
    toplamiGoster(satir);
    const TakvimHucresi sonraki = TakvimSonrakiGun({satir, gun});
    m_izgara->goToCell(sonraki.satir, gunKolonu(sonraki.gun));
}

void Frm_Takvim::hucreyeGirildi(int eskiSatir, int eskiKolon, int satir, int kolon)
{
    // The goToCell calls below change the current cell and so lead back into this method; the flag
    // makes that inner call return at once.
    if (m_geriDonuyor)
        return;
    if (kolon == 1 || kolon == kToplamKolonu) {
        // The month labels and the totals are not days: the cursor stays where it was.
        m_geriDonuyor = true;
        // A cursor coming from day 5 of row 3, column 6, that lands on column 33 is sent back to
        // row 3, column 6. If it was on no day before, it goes to day 1 of the row it reached, and
        // row 0 counts as row 1.
        if (eskiSatir >= 1 && eskiKolon > 1 && eskiKolon < kToplamKolonu)
            m_izgara->goToCell(eskiSatir, eskiKolon);
        else
            m_izgara->goToCell(std::max(satir, 1), gunKolonu(1));
        m_geriDonuyor = false;
        return;
    }
    const int gun = kolon - 1;
    m_tarih->setText(satir >= 1 && satir <= kSatirSayisi && gun >= 1 && gun <= 31
                         ? TakvimTarihMetni(m_takvim[satir], gun)
                         : QString());
}

// A key that stands for an operation is applied and swallowed. A key that TakvimYazilanKarakter
// accepts is swallowed without effect, so it does not reach the table; the remaining keys pass on
// to it.
bool Frm_Takvim::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_izgara->table() && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (const auto islem = TakvimTusIslemi(tus->key(), tus->text())) {
            islemUygula(*islem);
            return true;
        }
        if (TakvimYazilanKarakter(tus->key(), tus->text()))
            return true;
    } else if (olay->type() == QEvent::MouseButtonPress &&
               nesne->property("takvimIslemi").isValid()) {
        islemUygula(static_cast<TakvimIslemi>(nesne->property("takvimIslemi").toInt()));
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

} // namespace nuvri
