// The state-contribution payment payroll window: its controls and frames.
#include "payroll/payment/Frm_DevletKatkisiOdemeBordrosu.h"

#include "core/lib/PencereAraclari.h"
#include "payroll/contribution/KatkiPencereParcalari.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace nuvri {

// Builds the window in one pass: arayuzuKur creates every widget and layout, then baglantilariKur
// runs once those widgets exist. Three frames share the window: the main one sits in the window's
// layout, while the student and progress frames float above it, placed by ustteGoster. resizeEvent
// places the floating frames again whenever the window changes size. Most buttons are not kept in
// members, so dugme finds them by object name.
Frm_DevletKatkisiOdemeBordrosu::Frm_DevletKatkisiOdemeBordrosu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_DevletKatkisiOdemeBordrosu"));
    setWindowTitle(QStringLiteral("İŞLETME DEVLET KATKISI ÖDEME BORDROSU"));
    // Must come first: resizeEvent dereferences both floating frames without a null check, so they
    // have to exist before the window gets a size event.
    arayuzuKur();
    baglantilariKur();
    PencereBoyutu(this, 1280, 800);
}

// Nothing is deleted by hand, because the child widgets belong to the window or its frames and Qt
// destroys them with their parent.
Frm_DevletKatkisiOdemeBordrosu::~Frm_DevletKatkisiOdemeBordrosu() = default;

// The search goes through all nested children, so buttons inside the frames are found too. It
// returns null when no QPushButton has that object name, so a renamed button breaks its callers at
// run time, not at compile time.
QPushButton* Frm_DevletKatkisiOdemeBordrosu::dugme(const QString& ad) const
{
    return findChild<QPushButton*>(ad);
}

void Frm_DevletKatkisiOdemeBordrosu::arayuzuKur()
{
    m_fraIsletme = new QGroupBox(this);
    m_fraIsletme->setObjectName(QStringLiteral("FRA_ISLETME"));

    const KatkiAyBasligi ayBasligi = KatkiAyBasligiOlustur(m_fraIsletme);
    m_lblIslemAyi = ayBasligi.ay;
    m_lblKilit = ayBasligi.kilit;
    QPushButton* aySec = ayBasligi.aySec;
    m_txtListeTarihi = new QDateEdit(QDate::currentDate(), m_fraIsletme);
    m_txtListeTarihi->setObjectName(QStringLiteral("TXT_LISTE_TARIHI"));
    m_txtListeTarihi->setCalendarPopup(true);
    m_txtListeTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));

    m_sprKurum = KatkiIzgarasi(m_fraIsletme, QStringLiteral("SPR_KURUM"),
                               {QString(), QStringLiteral("Kurumlar"), QStringLiteral("No")});
    // Grid columns count from 1 here: column 1 is the one with the empty heading and holds the
    // tick boxes.
    m_sprKurum->setColumnType(1, grid::CellType::Check);
    KatkiBasliklariniSigdir(m_sprKurum, {3, 50, 4});

    auto* toplamlar =
        new QGroupBox(QStringLiteral("E-OKULA BİLDİRİLECEK KATKI VERİLERİ"), m_fraIsletme);
    toplamlar->setObjectName(QStringLiteral("FRA_TOPLAMLAR"));
    m_txtIsletmeSayisi = KatkiToplamKutusu(toplamlar, QStringLiteral("TXT_ISLETME_SAYISI_TOPLAM"));
    m_txtOgrenciSayisiToplam =
        KatkiToplamKutusu(toplamlar, QStringLiteral("TXT_OGRENCI_SAYISI_TOPLAM"));
    m_txtKatkiToplam = KatkiToplamKutusu(toplamlar, QStringLiteral("TXT_KATKI_TOPLAM"));
    m_txtOdenenToplam = KatkiToplamKutusu(toplamlar, QStringLiteral("TXT_ODENEN_TOPLAM"));
    m_txtKalanToplam = KatkiToplamKutusu(toplamlar, QStringLiteral("TXT_KALAN_TOPLAM"));
    auto* toplamDuzen = new QGridLayout(toplamlar);
    // The list order is the row order on screen. Each pair keeps a caption next to its box, so a
    // new total needs only one more entry here.
    const QList<QPair<QString, QLineEdit*>> kutular = {
        {QStringLiteral("İşletme Sayısı"), m_txtIsletmeSayisi},
        {QStringLiteral("Öğrenci Sayısı"), m_txtOgrenciSayisiToplam},
        {QStringLiteral("Hesaplanan Devlet Katkısı"), m_txtKatkiToplam},
        {QStringLiteral("Ödenen Devlet Katkısı"), m_txtOdenenToplam},
        {QStringLiteral("Kalan Devlet Katkısı"), m_txtKalanToplam}};
    for (int i = 0; i < kutular.size(); ++i) {
        toplamDuzen->addWidget(new QLabel(kutular[i].first, toplamlar), i, 0);
        toplamDuzen->addWidget(kutular[i].second, i, 1);
    }

    // The headings come from OdemeBasliklari, which also feeds the hidden m_sprListe. A column
    // added or moved there shifts both grids, and the column numbers and the sixteen widths below
    // must follow.
    m_sprIsletme = KatkiIzgarasi(m_fraIsletme, QStringLiteral("SPR_ISLETME"), OdemeBasliklari());
    m_sprIsletme->setColumnType(1, grid::CellType::Check);
    m_sprIsletme->setColumnType(9, grid::CellType::Text);
    m_sprIsletme->setColumnType(16, grid::CellType::Text);
    m_sprIsletme->setRowMode(false);
    const QList<double> genislikler = {3, 34, 16, 22, 30, 6, 6, 14, 14, 14, 14, 13, 4, 13, 10, 10};
    KatkiBasliklariniSigdir(m_sprIsletme, genislikler);
    // Columns 6 and 7 are compared by value; as text, "10" would sort before "9".
    m_sprIsletme->setColumnSortsAsNumber(6, true);
    m_sprIsletme->setColumnSortsAsNumber(7, true);
    QPushButton* picSelect1 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picSelect1"), true);
    QPushButton* picDeselect1 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picDeselect1"), false);

    // The validator filters characters, not number format: "1500,75" can be typed, "1.500" cannot,
    // and an empty box is accepted.
    m_txtTutar = KutuOlustur(m_fraIsletme, QStringLiteral("TXT_AKTARILACAK_TUTAR"));
    m_txtTutar->setAlignment(Qt::AlignRight);
    // Digits and the decimal comma only (pasted text too).
    m_txtTutar->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), m_txtTutar));
    // Events for the amount box reach this window's eventFilter before the box itself handles
    // them.
    m_txtTutar->installEventFilter(this);
    QPushButton* aktar =
        DugmeOlustur(m_fraIsletme, QStringLiteral("Girilen Tutarı İşaretli İşletmelere Aktar"),
                     QStringLiteral("CMD_AKTAR"));
    QPushButton* sifirla = DugmeOlustur(m_fraIsletme, QStringLiteral("İşletme Ödemelerini Sıfırla"),
                                        QStringLiteral("CMD_SIFIRLA"));

    m_chkAyKilitle = KatkiKutucugu(m_fraIsletme, QStringLiteral("CHK_AY_KILITLE"),
                                   QStringLiteral("Liste Çekilirken Dönem Ayına Ait Ödemeler Kilitlensin"));
    auto* kilitNotu = new QLabel(
        QStringLiteral("LİSTE ÇEKİLİRKEN DÖNEM AYI KİLİTLENİRSE, EKRANDAKİ ÖDEMELER KAYDEDİLİR VE "
                       "DÖNEMİN KİLİTİ AÇILINCAYA KADAR DEĞİŞTİRİLEMEZ."),
        m_fraIsletme);
    kilitNotu->setObjectName(QStringLiteral("LBL_KILIT_ACIKLAMA"));
    // Wrapping lets this long sentence fold into the space beside the check box instead of forcing
    // the window to its full width.
    kilitNotu->setWordWrap(true);

    QPushButton* goster = DugmeOlustur(m_fraIsletme, QStringLiteral("KATKI PAYI ÖDEMELERİNİ GÖSTER"),
                                       QStringLiteral("CMD_KATKI_PAYI_HESAPLA"));
    QPushButton* kaydet =
        DugmeOlustur(m_fraIsletme, QStringLiteral("KAYDET"), QStringLiteral("CMD_KAYDET"));
    QPushButton* kilitAc =
        DugmeOlustur(m_fraIsletme, QStringLiteral("ÖDEMELER İÇİN DÖNEMİN KİLİTİNİ AÇ"),
                     QStringLiteral("CMD_KILIT_KALDIR"));
    QPushButton* detay = DugmeOlustur(m_fraIsletme, QStringLiteral("İŞLETMEDEKİ ÖĞRENCİLERİ GÖSTER"),
                                      QStringLiteral("CMD_ISLETME_DETAYI"));
    QPushButton* yazdir =
        DugmeOlustur(m_fraIsletme, QStringLiteral("KATKI PAYI ÖDEME BORDROSU YAZDIR"),
                     QStringLiteral("CMD_YAZDIR"));
    QPushButton* banka = DugmeOlustur(m_fraIsletme, QStringLiteral("BANKA LİSTESİ"),
                                      QStringLiteral("CMD_BANKA_LISTESI"));
    QPushButton* cikis =
        DugmeOlustur(m_fraIsletme, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_CIKIS"));

    // The row layouts are created without a parent; adding them to anaDuzen below hands over their
    // ownership.
    auto* ust = new QHBoxLayout;
    ust->addWidget(m_lblIslemAyi);
    ust->addWidget(aySec);
    ust->addSpacing(16);
    ust->addWidget(m_lblKilit);
    ust->addStretch(1);
    ust->addWidget(KatkiEtiketli(m_fraIsletme, QStringLiteral(" LİSTE TARİHİ"), m_txtListeTarihi));
    auto* orta = new QHBoxLayout;
    orta->addWidget(m_sprKurum, 1);
    orta->addWidget(toplamlar);
    auto* tutarSatiri = new QHBoxLayout;
    tutarSatiri->addWidget(picSelect1);
    tutarSatiri->addWidget(picDeselect1);
    tutarSatiri->addStretch(1);
    tutarSatiri->addWidget(KatkiEtiketli(m_fraIsletme, QStringLiteral("TUTAR"), m_txtTutar));
    tutarSatiri->addWidget(aktar);
    tutarSatiri->addWidget(sifirla);
    auto* kilitSatiri = new QHBoxLayout;
    kilitSatiri->addWidget(m_chkAyKilitle);
    kilitSatiri->addWidget(kilitNotu, 1);
    auto* alt = new QHBoxLayout;
    for (QPushButton* d : {goster, kaydet, kilitAc, detay, yazdir, banka})
        alt->addWidget(d);
    // The stretch takes up the spare width, which keeps the exit button at the right edge, apart
    // from the others.
    alt->addStretch(1);
    alt->addWidget(cikis);
    auto* anaDuzen = new QVBoxLayout(m_fraIsletme);
    anaDuzen->addLayout(ust);
    // The stretch factors 2 and 5 share the height between the upper grid row and the payment
    // grid, roughly 200 to 500 out of 700 pixels. The other rows have no factor and stay near
    // their natural height.
    anaDuzen->addLayout(orta, 2);
    anaDuzen->addLayout(tutarSatiri);
    anaDuzen->addWidget(m_sprIsletme, 5);
    anaDuzen->addLayout(kilitSatiri);
    anaDuzen->addLayout(alt);
    auto* pencereDuzen = new QVBoxLayout(this);
    // Only the main frame enters the window's layout. Adding a floating frame here would make it
    // take space of its own instead of covering the main one.
    pencereDuzen->addWidget(m_fraIsletme);

    // --- the student frame ------------------------------------------------------------------
    m_fraOgrenci = new QGroupBox(this);
    m_fraOgrenci->setObjectName(QStringLiteral("FRA_OGRENCI"));
    // Without a filled background the main frame's controls would show through this one.
    m_fraOgrenci->setAutoFillBackground(true);
    m_sprOgrenci = KatkiIzgarasi(
        m_fraOgrenci, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("Kurum Adı"), QStringLiteral("Sınıfı"), QStringLiteral("T.C. Kimlik No"),
         QStringLiteral("Öğrenci Numarası"), QStringLiteral("Öğrenci Adı Soyadı"),
         QStringLiteral("SGK Gün"), QStringLiteral("İşletmenin Öğrenciye Ödeyeceği Toplam Ücret"),
         QStringLiteral("İşletmeye Ödenecek Devlet Katkısı")});
    KatkiBasliklariniSigdir(m_sprOgrenci, {34, 9, 15, 10, 30, 8, 16, 16});
    // Columns 3 and 4 are the identity and student numbers, again counted from 1.
    m_sprOgrenci->setColumnSortsAsNumber(3, true);
    m_sprOgrenci->setColumnSortsAsNumber(4, true);
    m_txtOgrenciSayisi = KatkiToplamKutusu(m_fraOgrenci, QStringLiteral("TXT_OGRENCI_SAYISI"));
    m_txtOgrenciUcreti = KatkiToplamKutusu(m_fraOgrenci, QStringLiteral("TXT_OGRENCI_UCRETI"));
    m_txtOgrenciKatki = KatkiToplamKutusu(m_fraOgrenci, QStringLiteral("TXT_OGRENCI_KATKI"));
    QPushButton* ogrenciKapat =
        DugmeOlustur(m_fraOgrenci, QStringLiteral("KAPAT"), QStringLiteral("CMD_KAPAT"));
    auto* ogrenciAlt = new QHBoxLayout;
    ogrenciAlt->addWidget(
        KatkiEtiketli(m_fraOgrenci, QStringLiteral(" Toplam Öğrenci Sayısı"), m_txtOgrenciSayisi));
    ogrenciAlt->addStretch(1);
    ogrenciAlt->addWidget(m_txtOgrenciUcreti);
    ogrenciAlt->addWidget(m_txtOgrenciKatki);
    ogrenciAlt->addWidget(ogrenciKapat);
    auto* ogrenciDuzen = new QVBoxLayout(m_fraOgrenci);
    ogrenciDuzen->addWidget(m_sprOgrenci, 1);
    ogrenciDuzen->addLayout(ogrenciAlt);
    // Starts hidden, since a child left visible would appear together with the window.
    m_fraOgrenci->setVisible(false);

    // --- the progress frame -----------------------------------------------------------------
    const KatkiMesajCercevesi mesaj = KatkiMesajCercevesiOlustur(this, ayBasligi.kalin);
    m_fraMesaj = mesaj.cerceve;
    m_lblMesaj = mesaj.etiket;
    m_txtMesaj = mesaj.metin;

    // --- the hidden list grid ---------------------------------------------------------------
    m_sprListe = KatkiIzgarasi(this, QStringLiteral("SPR_LISTE"), OdemeBasliklari());
    // This grid is in no layout, so if it were visible it would lie unplaced over the main frame.
    m_sprListe->setVisible(false);
}

// The student frame covers the lower part of the main one, the progress frame its middle.
void Frm_DevletKatkisiOdemeBordrosu::ustteGoster(QGroupBox* cerceve, bool goster)
{
    if (goster) {
        // All three frames are children of the window, so the main frame's geometry is already in
        // the coordinates setGeometry expects.
        const QRect ana = m_fraIsletme->geometry();
        // With the main frame at (10, 10) and 1200 x 780 in size, the progress frame gets (310,
        // 270) and 600 x 195. Any other frame gets (10, 166) and 1200 x 624, which leaves the top
        // fifth uncovered and ends at the main frame's lower edge.
        const QRect alan = cerceve == m_fraMesaj
                               ? QRect(ana.x() + ana.width() / 4, ana.y() + ana.height() / 3,
                                       ana.width() / 2, ana.height() / 4)
                               : QRect(ana.x(), ana.y() + ana.height() / 5, ana.width(),
                                       ana.height() * 4 / 5);
        cerceve->setGeometry(alan);
        // Siblings overlap in stacking order, so the frame shown last comes out on top.
        cerceve->raise();
    }
    // Placement comes before showing, so the frame does not flash at its old position. Hiding
    // leaves its geometry as it was.
    cerceve->setVisible(goster);
}

void Frm_DevletKatkisiOdemeBordrosu::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Hidden frames are skipped because ustteGoster with true would open them. The progress frame
    // comes last in the list, so it is raised above the student frame when both are open.
    for (QGroupBox* c : {m_fraOgrenci, m_fraMesaj})
        if (c->isVisible())
            ustteGoster(c, true);
}

} // namespace nuvri
