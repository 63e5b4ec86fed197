// One student's attendance over the school year.
#include "attendance/entry/frmOgrenciDevamsizlikIsleme.h"

#include "attendance/entry/DevamIzgarasi.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/OgrenciAramalari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Each month position takes two grid rows, the workplace codes on the odd one and the school codes
// on the even one below it.
constexpr int kSatirSayisi = 2 * DonemAyTablosu::kAySayisi;

// The workplace row of a month position: 1 gives row 1 and 3 gives row 5, with the school row of
// the latter at 6.
int aySatiri(int sira)
{
    return 2 * sira - 1;
}

} // namespace

// Only the widgets are built here; the student is loaded at the first show, from the fields of the
// parent window.
frmOgrenciDevamsizlikIsleme::frmOgrenciDevamsizlikIsleme(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOgrenciDevamsizlikIsleme"));
    setWindowTitle(QStringLiteral("Öğrenci Devamsızlıkları İşleme"));
    arayuzuKur();
    PencereBoyutu(this, 1180, 880);
}

frmOgrenciDevamsizlikIsleme::~frmOgrenciDevamsizlikIsleme() = default;

bool frmOgrenciDevamsizlikIsleme::cift(int satir)
{
    return satir % 2 == 0;
}

void frmOgrenciDevamsizlikIsleme::arayuzuKur()
{
    const auto salt = [this](const QString& ad) {
        QLineEdit* k = KutuOlustur(this, ad);
        k->setReadOnly(true);
        return k;
    };
    m_no = salt(QStringLiteral("txtOgrNo"));
    m_adi = salt(QStringLiteral("txtOgrAdi"));
    m_soyadi = salt(QStringLiteral("txtOgrSoyadi"));
    m_isletmesi = salt(QStringLiteral("txtOgrIsletmesi"));
    m_foto = new QLabel(this);
    m_foto->setObjectName(QStringLiteral("wfoto"));
    m_foto->setFixedSize(84, 104);
    m_foto->setFrameShape(QFrame::Box);
    m_foto->setAlignment(Qt::AlignCenter);

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("v1"));
    // The two empty headings belong to the month and the kind of row, so the day headings start at
    // the third column.
    QStringList basliklar{QString(), QString()};
    for (int gun = 1; gun <= kDevamGunSayisi; ++gun)
        basliklar << QString::number(gun);
    basliklar << QStringLiteral("Top Dev") << QStringLiteral("Ay Top") << QStringLiteral("AyKodu")
              << QStringLiteral("Yil Kodu") << QStringLiteral("Kilit Kodu");
    IzgaraBasliklari(*m_izgara, basliklar);
    m_izgara->setMaxRows(kSatirSayisi);
    m_izgara->applyLightColours();
    // These columns are filled by the program, so they are closed for typing whatever the state of
    // the month.
    for (int c : {int(AySutunu), int(TurSutunu), int(TopDevSutunu), int(AyTopSutunu)}) {
        m_izgara->setColumnType(c, grid::CellType::Static);
        m_izgara->setLocked(-1, c, true);
    }
    m_izgara->setColWidth(AySutunu, 14);
    m_izgara->setColWidth(TurSutunu, 9);
    for (int c = IlkGunSutunu; c <= SonGunSutunu; ++c)
        m_izgara->setColWidth(c, 2.2);
    m_izgara->setColWidth(TopDevSutunu, 5);
    m_izgara->setColWidth(AyTopSutunu, 5);
    // The hidden columns carry the month, year and lock codes of each row. KodlariYukle,
    // HucreDegisti and ekrandakiAylar read them back from the grid, so they are working data and
    // must stay filled.
    for (int c = AyKoduSutunu; c <= KilitKoduSutunu; ++c)
        m_izgara->setColHidden(c, true);
    BasliklariSigdir(*m_izgara, false, TopDevSutunu, AyTopSutunu);
    m_izgara->setRowHeight(-1, m_izgara->fontMetrics().height() + 8);

    m_kayit = DugmeOlustur(this, QStringLiteral("&Kaydet"), QStringLiteral("cmdKayit"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Çıkış"), QStringLiteral("cmdCikis"));
    m_tarihNotu = new QLabel(
        QStringLiteral("İşletme devamsızlığı , öğrencinin işe başlama ve bitirme tarihleri "
                       "dışında olmamalıdır."),
        this);
    m_tarihNotu->setObjectName(QStringLiteral("Label2"));
    m_tarihNotu->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    m_tarihNotu->hide();
    m_zamanlayici = new QTimer(this);
    m_zamanlayici->setObjectName(QStringLiteral("Timer1"));
    // The date notice disappears three seconds after the last start; starting the timer again
    // while it runs begins the three seconds anew.
    m_zamanlayici->setInterval(3000);
    m_zamanlayici->setSingleShot(true);
    connect(m_zamanlayici, &QTimer::timeout, m_tarihNotu, &QWidget::hide);

    auto* kutular = new QGridLayout;
    const QList<std::pair<QString, QLineEdit*>> satirlar{
        {QStringLiteral(" Numarası"), m_no},
        {QStringLiteral(" Adı"), m_adi},
        {QStringLiteral(" Soyadı"), m_soyadi},
        {QStringLiteral(" İşletmesi"), m_isletmesi}};
    for (int i = 0; i < satirlar.size(); ++i) {
        kutular->addWidget(new QLabel(satirlar[i].first, this), i, 0);
        kutular->addWidget(satirlar[i].second, i, 1);
    }
    kutular->setColumnStretch(1, 1);
    auto* notlar = new QVBoxLayout;
    notlar->addWidget(DevamNotu(
        this, QStringLiteral("Devamsızlık için X,  Rapor için R,  İzin için İ,  Sevk için S,  "
                             "Faaliyet için F,  Karantina için K, Yarım gün devamsızlık için "
                             "Y, Okuldan Uzaklaştırma için C ,")));
    notlar->addWidget(DevamNotu(this, QStringLiteral("Ücretli İzin (MESEM) için U giriniz.")));
    notlar->addWidget(DevamNotu(
        this, QStringLiteral("Devamsızlık Toplamları, SİGORTA hesabına göredir.  Rapor, İzin, "
                             "Sevk ve Karantina, Sabitlerdeki parametrelere göre, Toplama dahil "
                             "edilir. Faaliyet ve Yarım gün, Sigorta hesabında Toplama dahil "
                             "edilmez.")));
    notlar->addStretch();
    auto* ust = new QHBoxLayout;
    ust->addLayout(kutular, 2);
    ust->addLayout(notlar, 3);
    ust->addWidget(m_foto);
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_tarihNotu);
    alt->addStretch();
    alt->addWidget(m_kayit);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(alt);

    // The result of Kaydet is not needed here, because it leaves the screen in the right state
    // itself; Cikis uses it to decide whether to close.
    connect(m_kayit, &QPushButton::clicked, this, [this] { Kaydet(); });
    connect(cikis, &QPushButton::clicked, this, [this] { Cikis(); });
    connect(m_izgara, &grid::SpreadGrid::cellChanged, this,
            [this](int satir, int sutun) { HucreDegisti(satir, sutun); });
}

void frmOgrenciDevamsizlikIsleme::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // A window can be shown again without having been closed, and a reload then would overwrite
    // codes not yet saved. Cikis clears the flag, so the next opening loads afresh.
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    FormuOrtala(this);
    // The database must be open before FormuDoldur reads the student's year.
    if (!acikVeritabanlari().gVeritabaniAcik)
        VeritabaniAc();
    SGKAyarlariniOku(QString());
    FormuDoldur();
}

// Reads a field of the parent window by its object name, first as a line edit and then as a combo
// box. Without a parent or a match the text is empty, so renaming a widget there silently empties
// the field here.
QString frmOgrenciDevamsizlikIsleme::sahipMetni(const char* ad) const
{
    const QWidget* sahip = parentWidget();
    if (!sahip)
        return {};
    const QString adi = QString::fromLatin1(ad);
    if (const auto* kutu = sahip->findChild<QLineEdit*>(adi))
        return kutu->text();
    if (const auto* liste = sahip->findChild<QComboBox*>(adi))
        return liste->currentText();
    return {};
}

// Loads everything anew: the student from the parent window, the month labels and lock codes, and
// at the end the day codes through KodlariYukle. The order matters, because KodlariYukle needs
// both the key and the lock column filled here.
void frmOgrenciDevamsizlikIsleme::FormuDoldur()
{
    m_kayit->setEnabled(false);
    m_no->setText(sahipMetni("wogrenci_numarasi").trimmed());
    m_adi->setText(sahipMetni("wogrenci_adi").trimmed());
    m_soyadi->setText(sahipMetni("wogrenci_soyadi").trimmed());
    m_isletmesi->setText(sahipMetni("Combo3").trimmed());
    m_foto->clear();
    if (const QWidget* sahip = parentWidget())
        if (const auto* foto = sahip->findChild<QLabel*>(QStringLiteral("wfoto")))
            m_foto->setPixmap(foto->pixmap().scaled(m_foto->size(), Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
    m_anahtarNo = DevamsizlikAnahtarNo(m_no->text());

    const DonemAyTablosu& t = donemAyTablosu();
    m_izgara->clearCells();
    for (int sira = 1; sira <= DonemAyTablosu::kAySayisi; ++sira) {
        const int r = aySatiri(sira);
        // A month code of 0 marks a position that holds no month: its label stays empty and
        // KodlariYukle closes its days.
        const bool ayVar = t.gAyKodu[sira] != 0;
        // The lock is kept as the text "1" or "0", and the readers take anything other than "0" as
        // locked.
        const QString kilit = AyKilitliMi(sira) ? QStringLiteral("1") : QStringLiteral("0");
        m_izgara->setText(r, AySutunu,
                          ayVar ? QString::number(t.gYilKodu[sira]) + u'/' + t.gAyAdi[sira]
                                : QString());
        m_izgara->setText(r + 1, AySutunu,
                          kilit == u"1" ? QStringLiteral("(Ay Kilitli)") : QString());
        m_izgara->setText(r, TurSutunu, QStringLiteral("İşletme"));
        m_izgara->setText(r + 1, TurSutunu, QStringLiteral("Okul"));
        m_izgara->setCellBackColor(r, TurSutunu, GunRengiRenk(GunRengi::Isletme));
        m_izgara->setCellBackColor(r + 1, TurSutunu, GunRengiRenk(GunRengi::Okul));
        // Both rows of the pair get the codes, so either of them tells its month, year and lock.
        for (int satir : {r, r + 1}) {
            m_izgara->setText(satir, AyKoduSutunu, QString::number(t.gAyKodu[sira]));
            m_izgara->setText(satir, YilKoduSutunu, QString::number(t.gYilKodu[sira]));
            m_izgara->setText(satir, KilitKoduSutunu, kilit);
        }
    }
    KodlariYukle();
}

void frmOgrenciDevamsizlikIsleme::KodlariYukle()
{
    ui::BusyCursor bekle;
    std::vector<OgrenciYiliAyi> aylar;
    try {
        // Read into a local list first: if it fails, m_okunan and the day cells are not touched by
        // this method.
        aylar = OgrenciYiliniOku(m_anahtarNo);
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("KodlariYukle"), true);
        return;
    }
    // The year as read is what Kaydet hands over together with the screen, to tell which days this
    // clerk changed. It has to be replaced whenever the cells are reloaded.
    m_okunan = aylar;
    for (const OgrenciYiliAyi& a : aylar) {
        const int r = aySatiri(a.sira);
        // A locked month, and a position that holds no month, cannot be typed into.
        const bool kapali = m_izgara->text(r, KilitKoduSutunu) != u"0" || a.ay == 0;
        for (int gun = 1; gun <= kDevamGunSayisi; ++gun) {
            const int c = IlkGunSutunu + gun - 1;
            m_izgara->setText(r, c, a.isletme[gun]);
            m_izgara->setText(r + 1, c, a.okul[gun]);
            for (int satir : {r, r + 1}) {
                m_izgara->setLocked(satir, c, kapali);
                m_izgara->setCellBackColor(
                    satir, c, GunRengiRenk(kapali ? GunRengi::Gri : GunRengi::Pencere));
            }
        }
        // The totals are worked out from the codes as read and do not follow the typing; they
        // change at the next load. The month's sum stands on the school row: 3 workplace and 2
        // school days show 5 there.
        const int isletme = TekOgrenciDevamSayisi(a.isletme);
        const int okul = TekOgrenciDevamSayisi(a.okul);
        m_izgara->setText(r, TopDevSutunu, BosSifir(isletme));
        m_izgara->setText(r + 1, TopDevSutunu, BosSifir(okul));
        m_izgara->setText(r + 1, AyTopSutunu, BosSifir(isletme + okul));
    }
}

// Applies the rules of a day cell after a change: one code per day in a row pair, codes in the
// form TekOgrenciKodu gives, and workplace codes only within the student's work dates. Changes
// outside the day columns are ignored.
void frmOgrenciDevamsizlikIsleme::HucreDegisti(int satir, int sutun)
{
    if (satir < 1 || satir > kSatirSayisi || sutun < IlkGunSutunu || sutun > SonGunSutunu)
        return;
    // A day holds a workplace code or a school code, never both.
    const int es = cift(satir) ? satir - 1 : satir + 1;
    // The code already in the other row wins and the one just entered is removed. To move a day
    // from school to workplace, its school code has to be cleared first.
    if (!m_izgara->text(es, sutun).trimmed().isEmpty())
        m_izgara->setText(satir, sutun, QString());
    // The whole grid is brought to the accepted form, not just the changed cell, and a cell is
    // written only when its text would differ.
    for (int r = 1; r <= kSatirSayisi; ++r)
        for (int c = IlkGunSutunu; c <= SonGunSutunu; ++c) {
            const QString metin = m_izgara->text(r, c);
            const QString kod = TekOgrenciKodu(metin);
            if (kod != metin)
                m_izgara->setText(r, c, kod);
        }
    // Clearing a code is a change to be saved as well, so this comes before the return for empty
    // cells.
    m_kayit->setEnabled(true);

    // Only a workplace code still standing after the steps above is held against the work dates;
    // school rows are even and leave here.
    if (cift(satir) || m_izgara->text(satir, sutun).isEmpty())
        return;
    // The dates arrive through the shared yardimciSonuclar(), so they are read again right before
    // use. Note the order of the arguments: surname before first name, the reverse of the call in
    // Kaydet.
    OgrenciIsTarihleriOku(m_anahtarNo, m_soyadi->text(), m_adi->text());
    const YardimciSonuclar& y = yardimciSonuclar();
    // The day number comes from the column: the fifth day column, IlkGunSutunu + 4, gives day 5.
    if (IsTarihleriDisinda(m_izgara->text(satir, YilKoduSutunu).toInt(),
                           m_izgara->text(satir, AyKoduSutunu).toInt(), sutun - IlkGunSutunu + 1,
                           y.gOgrIseGirisTarihi, y.gOgrIstenCikisTarihi)) {
        m_izgara->setText(satir, sutun, QString());
        m_tarihNotu->show();
        m_zamanlayici->start();
    }
}

// The counterpart of KodlariYukle: the grid is turned back into one entry per month position, with
// the same row and column arithmetic. Locked and empty positions are included too, with their
// state taken from the hidden columns.
std::vector<OgrenciYiliAyi> frmOgrenciDevamsizlikIsleme::ekrandakiAylar() const
{
    std::vector<OgrenciYiliAyi> aylar;
    for (int sira = 1; sira <= DonemAyTablosu::kAySayisi; ++sira) {
        const int r = aySatiri(sira);
        OgrenciYiliAyi a;
        a.sira = sira;
        a.yil = m_izgara->text(r, YilKoduSutunu).toInt();
        a.ay = m_izgara->text(r, AyKoduSutunu).toInt();
        a.kilitli = m_izgara->text(r, KilitKoduSutunu) != u"0";
        for (int gun = 1; gun <= kDevamGunSayisi; ++gun) {
            a.isletme[gun] = m_izgara->text(r, IlkGunSutunu + gun - 1);
            a.okul[gun] = m_izgara->text(r + 1, IlkGunSutunu + gun - 1);
        }
        aylar.push_back(std::move(a));
    }
    return aylar;
}

// Stores the differences between m_okunan and the screen. True means stored and reloaded; false
// means the window must stay open, either unchanged or showing the stored year with this clerk's
// remaining changes laid over it.
bool frmOgrenciDevamsizlikIsleme::Kaydet()
{
    OgrenciYiliKayitSonucu sonuc;
    {
        // The block ends the busy cursor as soon as the save returns; the reload below sets its
        // own.
        ui::BusyCursor bekle;
        sonuc = OgrenciYiliniKaydet(m_anahtarNo, m_adi->text(), m_soyadi->text(), m_okunan,
                                    ekrandakiAylar(), oturum().gYazmaHakki);
    }
    if (sonuc.yazildi) {
        m_kayit->setEnabled(false);
        // The reload makes the stored year the new m_okunan, so the next save compares with it,
        // and it brings the totals up to date.
        KodlariYukle();
        return true;
    }
    if (sonuc.birlesim.yazildi())
        return false; // not stored for another reason, already told: the screen stays as it is
    // Refused for another clerk's days or his lock: the year as stored now (a month locked since
    // shown locked), this clerk's other changes on it.
    if (sonuc.birlesim.kilitlendi())
        FormuDoldur();
    else
        KodlariYukle();
    // The pending changes go on after the reload, which would otherwise overwrite them. As
    // m_okunan now holds the stored codes, the next save finds them as differences again. Month
    // position 3, day 12 lands in rows 5 and 6, column IlkGunSutunu + 11.
    for (const DegisenGun& d : sonuc.birlesim.bekleyenler) {
        const int r = aySatiri(d.aySirasi);
        const int c = IlkGunSutunu + d.gun - 1;
        m_izgara->setText(r, c, d.yeni.isletme);
        m_izgara->setText(r + 1, c, d.yeni.okul);
    }
    // Set explicitly in both directions: FormuDoldur has switched the button off, and with nothing
    // pending there is nothing left to save.
    m_kayit->setEnabled(!sonuc.birlesim.bekleyenler.empty());
    return false;
}

void frmOgrenciDevamsizlikIsleme::Cikis()
{
    // The conditions run in this order: without changes no question is asked, "No" closes without
    // saving, and only after "Yes" is Kaydet called.
    if (m_kayit->isEnabled() &&
        ui::messageBox(QStringLiteral("Bilgileriniz kayıt edilsin mi?"), ui::Buttons::YesNo,
                       ui::Icon::Question, UygulamaBasligi()) == ui::Answer::Yes &&
        !Kaydet())
        return; // the changes stay on screen when they could not be stored
    m_yuklendi = false;
    // The base class is called directly, because this window's own reject() leads back here and
    // would never end.
    QDialog::reject();
}

// Escape and the close button of the title bar arrive at reject() in a QDialog, so they too pass
// through the question about unsaved changes.
void frmOgrenciDevamsizlikIsleme::reject()
{
    Cikis();
}

} // namespace nuvri
