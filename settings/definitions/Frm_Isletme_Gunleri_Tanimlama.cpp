// The workplace training day patterns window.
#include "settings/definitions/Frm_Isletme_Gunleri_Tanimlama.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/definitions/IsletmeGunleri.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Edits day patterns, each a code, a description and seven day marks, listed in m_izgara and
// edited in two boxes and the one-row grid m_gunler. GunGoster loads the current row into them and
// takes the snapshot m_anlik; GunKaydet hands that snapshot to the database save and writes the
// row back to the list as stored. m_degisiklik tells of unsaved input, "E" for an edit and "Y" for
// a new entry, and DegisiklikSor acts on it before a new entry starts or the window closes. The
// database is opened before the first fill and closed in reject.
Frm_Isletme_Gunleri_Tanimlama::Frm_Isletme_Gunleri_Tanimlama(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Isletme_Gunleri_Tanimlama"));
    setWindowTitle(QStringLiteral("İŞLETME GÜNLERİ TANIMLAMA"));

    m_izgara = new grid::SpreadGrid(this);
    m_izgara->setObjectName(QStringLiteral("SPR_DETAY"));
    IzgaraBasliklari(*m_izgara,
                     {QStringLiteral("Kodu"), QStringLiteral("Açıklama"), QStringLiteral("Pzts"),
                      QStringLiteral("Salı"), QStringLiteral("Çrş"), QStringLiteral("Prş"),
                      QStringLiteral("Cuma"), QStringLiteral("Cmts"), QStringLiteral("Pzr")});
    m_izgara->setMaxRows(0);
    IzgarayiKilitle(*m_izgara);
    m_izgara->setColWidth(2, 30);
    // Columns 3 to 9 are Monday to Sunday in the list.
    for (int c = 3; c <= 9; ++c)
        m_izgara->setColWidth(c, 5);
    m_izgara->applyLightColours();

    m_gunler = new grid::SpreadGrid(this);
    m_gunler->setObjectName(QStringLiteral("SPR_GUNLER"));
    IzgaraBasliklari(*m_gunler, {QString(), QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                                 QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"),
                                 QStringLiteral("Cuma"), QStringLiteral("Cumartesi"),
                                 QStringLiteral("Pazar")});
    m_gunler->setMaxRows(1);
    m_gunler->setColumnType(1, grid::CellType::Static);
    m_gunler->setText(1, 1, QStringLiteral("İşletmeye Gidilen Günler"));
    m_gunler->setColWidth(1, 24);
    // Here Monday is column 2 and Sunday column 8, one less than in the list, because this grid
    // has a single caption column before the days.
    for (int c = 2; c <= 8; ++c) {
        m_gunler->setColumnType(c, grid::CellType::Check);
        m_gunler->setColWidth(c, 9);
    }
    m_gunler->setFixedHeight(70);

    m_kod = KutuOlustur(this, QStringLiteral("TXT_KODU"), 10);
    m_aciklama = KutuOlustur(this, QStringLiteral("TXT_ACIKLAMA"), 100);
    // Both boxes report their keys to eventFilter, which moves the focus between them.
    m_kod->installEventFilter(this);
    m_aciklama->installEventFilter(this);
    auto* giris = new QGridLayout;
    giris->addWidget(new QLabel(QStringLiteral(" Kodu"), this), 0, 0);
    giris->addWidget(m_kod, 0, 1);
    giris->addWidget(new QLabel(QStringLiteral(" Açıklama"), this), 1, 0);
    giris->addWidget(m_aciklama, 1, 1);
    giris->addWidget(m_gunler, 2, 0, 1, 2);

    const QString basliklar[] = {QStringLiteral("&Yeni Kayıt"), QString(),
                                 QStringLiteral("Kayıt &Sil"), QStringLiteral("&Kaydet"),
                                 QStringLiteral("&Çıkış (Esc)")};
    auto* dugmeler = new QHBoxLayout;
    // Index 1 has no caption and gets no button, so m_komut[1] stays null. The index is also the
    // suffix of the object name: Command2_3 is the save button.
    for (int i : {0, 2, 3, 4}) {
        m_komut[static_cast<size_t>(i)] =
            DugmeOlustur(this, basliklar[i], QStringLiteral("Command2_%1").arg(i));
        dugmeler->addWidget(m_komut[static_cast<size_t>(i)]);
    }
    auto* standart =
        DugmeOlustur(this, QStringLiteral("Standart Yükle"), QStringLiteral("CMD_STANDART_YUKLE"));
    auto* kodDegistir =
        DugmeOlustur(this, QStringLiteral("Kod Değiştirme"), QStringLiteral("CMD_KOD_DEGISTIR"));
    auto* yan = new QVBoxLayout;
    yan->addWidget(kodDegistir);
    yan->addWidget(standart);
    yan->addStretch();
    auto* ust = new QHBoxLayout;
    ust->addLayout(giris, 1);
    ust->addLayout(yan);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);

    m_panel = DegistirmePaneliKur(
        this, QStringLiteral("İŞLETME GÜNLERİ KOD DEĞİŞTİRME"), QStringLiteral("Command12"),
        {{QStringLiteral(" Eski Kod"), QStringLiteral("Eski_kodu"), QStringLiteral(" Yeni Kod"),
          QStringLiteral("Yeni_Kodu"), 10, 10},
         {QStringLiteral(" Eski Açıklama"), QStringLiteral("Eski_Aciklama"),
          QStringLiteral(" Yeni Açıklama"), QStringLiteral("Yeni_Aciklama"), 100, 100}});
    m_panel.kutu->setMinimumWidth(460);

    connect(m_komut[0], &QPushButton::clicked, this, [this] { yeniKayit(); });
    connect(m_komut[2], &QPushButton::clicked, this, [this] { GunSil(); });
    connect(m_komut[3], &QPushButton::clicked, this, [this] { GunKaydet(); });
    connect(m_komut[4], &QPushButton::clicked, this, [this] { reject(); });
    connect(standart, &QPushButton::clicked, this, [this] { StandartYukle(); });
    connect(kodDegistir, &QPushButton::clicked, this, [this] { kodDegistirPaneli(); });
    connect(m_panel.tamam, &QPushButton::clicked, this, [this] { Detay_Degistir(); });
    // A changed day mark is a change to save, like a typed text.
    connect(m_gunler, &grid::SpreadGrid::buttonClicked, this, [this] {
        if (m_degisiklik.isEmpty())
            m_degisiklik = QStringLiteral("E");
    });
    connect(m_aciklama, &QLineEdit::textEdited, this, [this] {
        if (m_degisiklik.isEmpty())
            m_degisiklik = QStringLiteral("E");
    });
    // The selection gets two callbacks, one that asks about unsaved input and one that loads the
    // current row, and so shares the rules of the other ways to leave an entry.
    m_secim.bagla(
        *m_izgara, [this] { return DegisiklikSor(); }, [this] { GunGoster(); });

    resize(820, 560);
    FormuEkranaOrtala(this);
    VeritabaniAc();
    ui::BusyCursor kum;
    GunListesiDoldur();
    m_izgara->goToCell(1, 1);
    GunGoster();
    m_degisiklik.clear();
}

void Frm_Isletme_Gunleri_Tanimlama::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Set after the base class has handled the show, so typing starts in the code box and not in
    // the first widget of the tab order.
    m_kod->setFocus();
}

void Frm_Isletme_Gunleri_Tanimlama::GunListesiDoldur()
{
    // Emptied first, so a failed read leaves an empty list and not rows that may no longer be
    // stored.
    m_izgara->setMaxRows(0);
    try {
        const std::vector<GunDeseni> liste = GunListesi(ogrenciDb());
        m_izgara->setMaxRows(static_cast<int>(liste.size()));
        // Grid rows count from 1 and the vector from 0: row 1 shows liste[0].
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r)
            satiriYaz(r, liste[static_cast<size_t>(r - 1)]);
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
}

void Frm_Isletme_Gunleri_Tanimlama::satiriYaz(int satir, const GunDeseni& d)
{
    m_izgara->setText(satir, 1, d.kod);
    m_izgara->setText(satir, 2, d.aciklama);
    // Mark i goes to column 3 + i, so i = 0 is Monday in column 3 and i = 6 Sunday in column 9.
    // When GunIsaretleri returns nothing, the day cells keep their content while code and
    // description are still written.
    if (const std::optional<QStringList> isaretler = GunIsaretleri(d.detay))
        for (int i = 0; i < 7; ++i)
            m_izgara->setText(satir, 3 + i, isaretler->at(i));
}

void Frm_Isletme_Gunleri_Tanimlama::girisiTemizle()
{
    // A snapshot left over from the row shown before would go into the next save as if it belonged
    // to the new entry. m_degisiklik is not touched here; the callers decide what it becomes.
    m_anlik.reset();
    m_kod->setReadOnly(false);
    m_kod->clear();
    m_aciklama->clear();
    for (int c = 2; c <= 8; ++c)
        m_gunler->setText(1, c, QStringLiteral("0"));
}

void Frm_Isletme_Gunleri_Tanimlama::GunGoster()
{
    // Cleared first, so with no current row or an empty code the boxes are blank and the code can
    // be typed.
    girisiTemizle();
    const int satir = AktifSatir(*m_izgara);
    if (satir == 0)
        return;
    const QString kod = m_izgara->text(satir, 1).trimmed();
    if (kod.isEmpty())
        return;
    try {
        // Just the code comes from the grid. The rest is read from the database again, so editing
        // starts from what is stored now and not from what the list showed when it was filled.
        if (const std::optional<GunDeseni> d = GunOku(ogrenciDb(), kod)) {
            m_kod->setText(d->kod);
            // Save and delete find the pattern by this code, so a stored one is locked; it is
            // changed through the rename panel.
            m_kod->setReadOnly(true);
            m_aciklama->setText(d->aciklama);
            if (const std::optional<QStringList> isaretler = GunIsaretleri(d->detay))
                for (int i = 0; i < 7; ++i)
                    m_gunler->setText(1, 2 + i, isaretler->at(i));
            // Taken last and from the boxes, not from d, so the snapshot has the values in the
            // same form in which a later save reads them.
            m_anlik = GunAnligi(ogrenciDb(), d->kod, m_aciklama->text(), ekrandakiDesen());
        }
    } catch (const db::Error&) {
        return;
    }
    // The returns above skip this line, so callers that need the mark gone in those cases clear it
    // themselves.
    m_degisiklik.clear();
}

bool Frm_Isletme_Gunleri_Tanimlama::DegisiklikSor()
{
    // The question gets the save as a callback and the code box. A false result makes yeniKayit
    // and reject stop where they are.
    return DegisiklikSorusu(
        m_degisiklik, [this] { GunKaydet(); }, m_kod);
}

void Frm_Isletme_Gunleri_Tanimlama::yeniKayit()
{
    // Must come before the clearing, because a save started from the question reads the boxes.
    if (!DegisiklikSor())
        return;
    girisiTemizle();
    // Set at once, so a new entry counts as unsaved before anything is typed. The edit handlers
    // fill the mark only while it is empty and so do not turn "Y" into "E".
    m_degisiklik = QStringLiteral("Y");
    m_kod->setFocus();
}

void Frm_Isletme_Gunleri_Tanimlama::GunKaydet()
{
    if (!YazmaHakkiKontrol())
        return;
    ui::BusyCursor kum;
    const QString kod = m_kod->text().trimmed();
    const QString aciklama = m_aciklama->text().trimmed();
    const QString desen = ekrandakiDesen();
    SatirBirlestirmeSonucu birlesme;
    KayitSonucu sonuc = KayitSonucu::Bos;
    try {
        sonuc = nuvri::GunKaydet(ogrenciDb(), kod, aciklama, desen, m_anlik, &birlesme);
        // Stays 0 for a result that is neither new, updated nor in conflict, and then the list is
        // not written. A new pattern gets a row of its own; the other two are found by their code.
        int satir = 0;
        if (sonuc == KayitSonucu::Yeni)
            satir = IzgarayaSatirEkle(*m_izgara);
        else if (sonuc == KayitSonucu::Guncellendi || sonuc == KayitSonucu::Cakisti)
            satir = IzgaraSatiriBul(*m_izgara, kod);
        // The row as stored: what another clerk kept in it shows.
        if (satir > 0)
            if (const std::optional<GunDeseni> d = GunOku(ogrenciDb(), kod))
                satiriYaz(satir, *d);
    } catch (const db::Error& e) {
        // Boxes, snapshot and change mark stay as they are, so the typing is not lost and the save
        // can be tried again.
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" kodu kaydedilemedi.").arg(kod), e);
        return;
    }
    // A row deleted meanwhile: the boxes keep the typing, and saving again records it anew.
    if (!TanimKaydiniBildir(sonuc, QStringLiteral("İşletme Günleri: ") + kod, birlesme,
                            GunAlanEtiketleri())) {
        m_anlik.reset();
        return;
    }
    // The snapshot used for this save is older than the row now stored; GunGoster reads the row
    // again and takes a new one for the next save.
    m_degisiklik.clear();
    GunGoster();
}

QString Frm_Isletme_Gunleri_Tanimlama::ekrandakiDesen() const
{
    QStringList isaretler;
    // Monday goes first and Sunday last, seven marks in the column order in which GunGoster lays
    // out the list from GunIsaretleri. A different order here would shift the stored days.
    for (int c = 2; c <= 8; ++c)
        isaretler << m_gunler->text(1, c);
    return GunDeseniOlustur(isaretler);
}

void Frm_Isletme_Gunleri_Tanimlama::GunSil()
{
    if (!YazmaHakkiKontrol())
        return;
    const QString kod = m_kod->text().trimmed();
    // The trim drops the joining space when there is no description: code "A1" with an empty
    // description asks about "A1", not "A1 ".
    const QString soru = (kod + QStringLiteral(" ") + m_aciklama->text()).trimmed() +
                         QStringLiteral("\n\nSilmek İstediğinize Emin misiniz?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("DİKKAT"), 2) !=
        ui::Answer::Yes)
        return;
    try {
        nuvri::GunSil(ogrenciDb(), kod);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("\"%1\" kodu silinemedi.").arg(kod), e);
        return;
    }
    // The row leaves the list only after the database delete has succeeded; a failure returns
    // above with the list unchanged.
    AktifSatiriSil(*m_izgara);
    // Edits of a deleted pattern must not be asked about. Cleared before GunGoster, which returns
    // early when the last row has just gone.
    m_degisiklik.clear();
    GunGoster();
}

void Frm_Isletme_Gunleri_Tanimlama::StandartYukle()
{
    if (!YazmaHakkiKontrol())
        return;
    const QString soru = QStringLiteral(
        "Standart Tanımlar Yüklenecektir.\n\nDaha Önceden Olan Tanımlar Silinecektir.\n\n"
        "Öğrencilere Yeni Tanımlara Göre Atama Yapmanız Gerekecektir.\n\n\n"
        "Standart Tanımları Yüklemek İstediğinize Emin misiniz?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("İŞLETME GÜNLERİ STANDART YÜKLEME"), 2) != ui::Answer::Yes)
        return;
    try {
        nuvri::StandartYukle(ogrenciDb());
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Standart tanımlar yüklenemedi."), e);
        return;
    }
    // The load replaces the whole set, so the list is read anew instead of being patched row by
    // row.
    GunListesiDoldur();
    m_izgara->goToCell(1, 1);
    GunGoster();
    // GunGoster skips its own clearing when the list is empty or the read fails, and an edit mark
    // from the former set would remain.
    m_degisiklik.clear();
}

void Frm_Isletme_Gunleri_Tanimlama::kodDegistirPaneli()
{
    if (!YazmaHakkiKontrol())
        return;
    // The values follow the order of the panel rows set up in the constructor, code at 0 and
    // description at 1. Detay_Degistir reads the panel by the same indexes.
    m_panel.acKapa({m_kod->text(), m_aciklama->text()}, 1020, 1080);
}

void Frm_Isletme_Gunleri_Tanimlama::Detay_Degistir()
{
    if (!YazmaHakkiKontrol())
        return;
    QString yeniKod = m_panel.yeni.at(0)->text();
    QString yeniAciklama = m_panel.yeni.at(1)->text();
    const std::optional<DegistirmeSonucu> sonuc =
        BekleyerekDegistir(QStringLiteral("Kod değiştirilemedi."), [&] {
            return GunKoduDegistir(ogrenciDb(), m_panel.eski.at(0)->text(), yeniKod, yeniAciklama);
        });
    // With no result, or one that sonucuBildir turns down, boxes and list keep the old code and
    // description.
    if (!sonuc ||
        !m_panel.sonucuBildir(
            *sonuc, QStringLiteral("\"%1\" kodu zaten kayıtlı. Kod değiştirilmedi.").arg(yeniKod)))
        return;
    // Written straight to the screen without a reload. setText does not raise textEdited, so the
    // rename is not marked as an edit to save.
    m_kod->setText(yeniKod);
    m_aciklama->setText(yeniAciklama);
    AktifSatiraYaz(*m_izgara, {yeniKod, yeniAciklama});
}

void Frm_Isletme_Gunleri_Tanimlama::reject()
{
    // Asked while the database is still open, since the answer may run GunKaydet. A false result
    // keeps the window and the database open.
    if (!DegisiklikSor())
        return;
    VeritabaniKapat();
    QDialog::reject();
}

bool Frm_Isletme_Gunleri_Tanimlama::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        // Return, Enter and Down lead from the code to the description, and Up leads back.
        // Returning true consumes the key; otherwise Enter would go on to the dialog and could
        // press its default button.
        if (watched == m_kod &&
            (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down)) {
            m_aciklama->setFocus();
            return true;
        }
        if (watched == m_aciklama && tus == Qt::Key_Up) {
            m_kod->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace nuvri
