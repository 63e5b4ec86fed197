// The state-contribution payroll window: its controls and frames.
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"

#include "core/lib/PencereAraclari.h"
#include "payroll/contribution/KatkiPencereParcalari.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

// The controls must exist before their signals are connected, so arayuzuKur() runs before
// baglantilariKur().
Frm_DevletKatkisiIsletmeBordrosu::Frm_DevletKatkisiIsletmeBordrosu(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_DevletKatkisiIsletmeBordrosu"));
    setWindowTitle(QStringLiteral("İŞLETME DEVLET KATKISI BORDROSU"));
    arayuzuKur();
    baglantilariKur();
    PencereBoyutu(this, 1280, 800);
}

// No deletes are needed: the controls are children of the window or its frames, and Qt destroys
// children with their parent.
Frm_DevletKatkisiIsletmeBordrosu::~Frm_DevletKatkisiIsletmeBordrosu() = default;

// Finds a button by its object name, searching nested frames too. The match is exact and case
// sensitive, and the result is null when no QPushButton has that name, so renaming an object in
// arayuzuKur() breaks lookups made here.
QPushButton* Frm_DevletKatkisiIsletmeBordrosu::dugme(const QString& ad) const
{
    return findChild<QPushButton*>(ad);
}

// Builds every frame once. The main frame alone is put in the window's layout; the others are
// direct children of the window that ustteGoster() places over it. Controls needed later are kept
// in members, while the rest are locals that stay reachable by object name.
void Frm_DevletKatkisiIsletmeBordrosu::arayuzuKur()
{
    // --- the main frame ---------------------------------------------------------------------
    m_fraIsletme = new QGroupBox(this);
    m_fraIsletme->setObjectName(QStringLiteral("FRA_ISLETME"));

    // The header parts come back in one struct; its bold font is used again further down for the
    // progress frame.
    const KatkiAyBasligi ayBasligi = KatkiAyBasligiOlustur(m_fraIsletme);
    m_lblIslemAyi = ayBasligi.ay;
    m_lblKilit = ayBasligi.kilit;
    QPushButton* aySec = ayBasligi.aySec;
    const QFont kalin = ayBasligi.kalin;
    auto* kural = new QLabel(
        QStringLiteral(
            "DÖNEMİ  KİLİTLERSENİZ İŞLETME KATKI PAYLARI  TEKRAR HESAPLANMAZ. KİLİTLEMEDEN "
            "\"Ödeme Dekontu Geldi\"  BÖLÜMÜNE İŞARET KOYAMAZSINIZ."),
        m_fraIsletme);
    kural->setObjectName(QStringLiteral("LBL_KILIT_ACIKLAMA"));
    kural->setWordWrap(true);

    // Columns 4-5 and 6-7 carry the same pair of headings, once for each size of business; the
    // tooltip and the label above the grid tell them apart. The first heading is empty because
    // that column holds the tick boxes.
    m_sprKurum =
        KatkiIzgarasi(m_fraIsletme, QStringLiteral("SPR_KURUM"),
               {QString(), QStringLiteral("Kurumlar"), QStringLiteral("No"),
                QStringLiteral("Ödenmesi Gereken En Az Ücret"), QStringLiteral("Devlet Katkısı"),
                QStringLiteral("Ödenmesi Gereken En Az Ücret"), QStringLiteral("Devlet Katkısı")});
    m_sprKurum->setColumnType(1, grid::CellType::Check);
    // One width per column in heading order, seven for seven; adding a column means extending both
    // lists.
    KatkiBasliklariniSigdir(m_sprKurum, {3, 38, 4, 12, 12, 12, 12});
    m_sprKurum->table()->setToolTip(
        QStringLiteral("Sütun 4-5: Yirmiden Az Personel Çalıştıran İşletmeler; "
                       "sütun 6-7: Yirmi Ve Üzerinde Personel Çalıştıran İşletmeler"));
    // In these picture buttons true goes with the picSelect names and false with picDeselect, here
    // and for the other grids.
    m_picSelect2 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picSelect2"), true);
    m_picDeselect2 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picDeselect2"), false);
    auto* kurumBaslik =
        new QLabel(QStringLiteral("Kurumlar  —  Yirmiden Az Personel Çalıştıran İşletmeler / "
                                  "Yirmi Ve Üzerinde Personel Çalıştıran İşletmeler"),
                   m_fraIsletme);
    kurumBaslik->setObjectName(QStringLiteral("LBL_KURUMLAR"));
    kurumBaslik->setWordWrap(true);

    auto* secenekler = new QGroupBox(QStringLiteral("Hesaplama Seçenekleri"), m_fraIsletme);
    secenekler->setObjectName(QStringLiteral("FRA_SECENEKLER"));
    m_chkAy30Gun = KatkiKutucugu(secenekler, QStringLiteral("CHK_AY_30_GUN"),
                           QStringLiteral("Devamsızlık Hesabında Ay 30 Gün Sayılsın"));
    m_chkFaaliyet = KatkiKutucugu(secenekler, QStringLiteral("CHK_FAALIYET_DAHIL"),
                            QStringLiteral("Devamsızlık Hesabında Faaliyetler Düşülsün"));
    m_chkOkulDevam = KatkiKutucugu(secenekler, QStringLiteral("CHK_OKUL_DEVAMSIZLIKLARI_DAHIL"),
                             QStringLiteral("Devamsızlık Hesabında Okul Devamsızlıkları Düşülsün"));
    m_chkKucuk = KatkiKutucugu(secenekler, QStringLiteral("CHK_KUCUK_ISLETME_CIKSIN"),
                         QStringLiteral("Yirmiden Az Personel Çalıştıran İşletmeler"));
    m_chkBuyuk = KatkiKutucugu(secenekler, QStringLiteral("CHK_BUYUK_ISLETME_CIKSIN"),
                         QStringLiteral("Yirmi Ve Üzerinde Personel Çalıştıran İşletmeler"));
    // Both business sizes start ticked, while the three boxes about absence get no starting state
    // here.
    m_chkKucuk->setChecked(true);
    m_chkBuyuk->setChecked(true);
    auto* secenekDuzen = new QGridLayout(secenekler);
    secenekDuzen->addWidget(m_chkAy30Gun, 0, 0);
    secenekDuzen->addWidget(m_chkFaaliyet, 0, 1);
    secenekDuzen->addWidget(m_chkOkulDevam, 0, 2);
    secenekDuzen->addWidget(m_chkKucuk, 1, 0);
    secenekDuzen->addWidget(m_chkBuyuk, 1, 1);

    m_fraToplamlar =
        new QGroupBox(QStringLiteral("E-OKULA BİLDİRİLECEK KATKI VERİLERİ"), m_fraIsletme);
    m_fraToplamlar->setObjectName(QStringLiteral("FRA_TOPLAMLAR"));
    m_txtIsletmeSayisi = KatkiToplamKutusu(m_fraToplamlar, QStringLiteral("TXT_ISLETME_SAYISI_TOPLAM"));
    m_txtOgrenciSayisiToplam =
        KatkiToplamKutusu(m_fraToplamlar, QStringLiteral("TXT_ISLETME_OGRENCI_SAYISI_TOPLAM"));
    m_txtKatkiToplam = KatkiToplamKutusu(m_fraToplamlar, QStringLiteral("TXT_ISLETME_KATKI_TOPLAM"));
    m_txtAktarilan = KatkiToplamKutusu(m_fraToplamlar, QStringLiteral("TXT_AKTARILAN_KATKI_TOPLAM"));
    m_txtIstenecek = KatkiToplamKutusu(m_fraToplamlar, QStringLiteral("TXT_ISTENECEK_KATKI_TOPLAM"));
    auto* toplamDuzen = new QGridLayout(m_fraToplamlar);
    // Caption and field are paired so that the loop can place pair i in grid row i; a further
    // total needs only another pair.
    const QList<QPair<QString, QLineEdit*>> toplamlar = {
        {QStringLiteral("İşlt. Sayı"), m_txtIsletmeSayisi},
        {QStringLiteral("Öğr. Sayı"), m_txtOgrenciSayisiToplam},
        {QStringLiteral("Bu Ay Hesaplanan Devlet Katkısı"), m_txtKatkiToplam},
        {QStringLiteral("İşletmeye Ödenecek Devlet Katkısı"), m_txtAktarilan},
        {QStringLiteral("Ödemexi Yapılmayan Devlet Katkısı"), m_txtIstenecek}};
    for (int i = 0; i < toplamlar.size(); ++i) {
        toplamDuzen->addWidget(new QLabel(toplamlar[i].first, m_fraToplamlar), i, 0);
        toplamDuzen->addWidget(toplamlar[i].second, i, 1);
    }

    m_sprIsletme = KatkiIzgarasi(m_fraIsletme, QStringLiteral("SPR_ISLETME"), IsletmeBasliklari());
    // Columns 1 and 13 hold tick boxes. Columns count from 1, so column 13 is the thirteenth
    // heading of IsletmeBasliklari().
    m_sprIsletme->setColumnType(1, grid::CellType::Check);
    m_sprIsletme->setColumnType(13, grid::CellType::Check);
    // Row mode is switched off for this grid alone; the other grids keep the mode KatkiIzgarasi()
    // gives them.
    m_sprIsletme->setRowMode(false);
    // Eighteen widths, the first for column 1. The list is named because the hidden SPR_LISTE grid
    // takes the same widths at the end of this method.
    const QList<double> isletmeGenislikleri = {3,  34, 16, 22, 34, 6, 6,  14, 14,
                                               13, 8,  11, 9,  13, 8, 22, 14, 6};
    KatkiBasliklariniSigdir(m_sprIsletme, isletmeGenislikleri);
    // Without this, columns 6 and 7 would sort as text, which puts 10 before 9.
    m_sprIsletme->setColumnSortsAsNumber(6, true);
    m_sprIsletme->setColumnSortsAsNumber(7, true);
    QPushButton* picSelect1 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picSelect1"), true);
    QPushButton* picDeselect1 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picDeselect1"), false);
    // This pair is kept in members, unlike picSelect1 and picDeselect1, and gets a caption because
    // the picture alone does not say which tick column it acts on.
    m_picSelect4 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picSelect4"), true);
    m_picDeselect4 = KatkiResimDugmesi(m_fraIsletme, QStringLiteral("picDeselect4"), false);
    m_picSelect4->setText(QStringLiteral("Tüm Dekontlar Geldi"));
    m_picDeselect4->setText(QStringLiteral("Dekont İşaretlerini Kaldır"));

    QPushButton* hesapla = DugmeOlustur(m_fraIsletme, QStringLiteral("KATKI PAYI HESAPLA"),
                                        QStringLiteral("CMD_KATKI_PAYI_HESAPLA"));
    m_cmdKilitKaldir = DugmeOlustur(m_fraIsletme, QStringLiteral("DÖNEMİ KİLİTLE"),
                                    QStringLiteral("CMD_KILIT_KALDIR"));
    m_cmdKaydet = DugmeOlustur(m_fraIsletme, QStringLiteral("DEKONT İŞARETLERİNİ KAYDET"),
                               QStringLiteral("CMD_KAYDET"));
    QPushButton* detay =
        DugmeOlustur(m_fraIsletme, QStringLiteral("İŞLETMEDEKİ ÖĞRENCİLERİ GÖSTER"),
                     QStringLiteral("CMD_ISLETME_DETAYI"));
    QPushButton* hataGoster =
        DugmeOlustur(m_fraIsletme, QStringLiteral("İŞLEM YAPILAMAYAN ÖĞRENCİLER"),
                     QStringLiteral("CMD_HATA_GOSTER"));
    QPushButton* listeler = DugmeOlustur(m_fraIsletme, QStringLiteral("KATKI PAYI LİSTELERİ"),
                                         QStringLiteral("CMD_KATKI_PAYI_LSTELERI"));
    QPushButton* cikis =
        DugmeOlustur(m_fraIsletme, QStringLiteral("ÇIKIŞ"), QStringLiteral("CMD_CIKIS"));

    // The explanation label has the only stretch in this row, so it takes the spare width and
    // wraps less as the window widens.
    auto* ust = new QHBoxLayout;
    ust->addWidget(m_lblIslemAyi);
    ust->addWidget(aySec);
    ust->addSpacing(16);
    ust->addWidget(m_lblKilit);
    ust->addSpacing(16);
    ust->addWidget(kural, 1);
    auto* kurumDugmeleri = new QHBoxLayout;
    kurumDugmeleri->addWidget(kurumBaslik, 1);
    kurumDugmeleri->addWidget(m_picSelect2);
    kurumDugmeleri->addWidget(m_picDeselect2);
    auto* kurumSutunu = new QVBoxLayout;
    kurumSutunu->addLayout(kurumDugmeleri);
    kurumSutunu->addWidget(m_sprKurum, 1);
    // The institution grid grows with the window while the totals box keeps its preferred width.
    auto* orta = new QHBoxLayout;
    orta->addLayout(kurumSutunu, 1);
    orta->addWidget(m_fraToplamlar);
    auto* isletmeDugmeleri = new QHBoxLayout;
    isletmeDugmeleri->addWidget(picSelect1);
    isletmeDugmeleri->addWidget(picDeselect1);
    isletmeDugmeleri->addStretch(1);
    isletmeDugmeleri->addWidget(m_picSelect4);
    isletmeDugmeleri->addWidget(m_picDeselect4);
    // Created after the first buttons but placed in the bottom row; the position on screen comes
    // from the layouts, not from the order of creation.
    QPushButton* ziraat = DugmeOlustur(m_fraIsletme, QStringLiteral("ZİRAAT BANKASI ÖDEME DOSYASI OLUŞTUR"),
                                       QStringLiteral("CMD_ZIRAAT"));
    QPushButton* odemeEmri = DugmeOlustur(m_fraIsletme, QStringLiteral("KATKI PAYI ÖDEME EMRİ YAZDIR"),
                                          QStringLiteral("CMD_ODEME_EMRI"));
    QPushButton* odemeBordrosu =
        DugmeOlustur(m_fraIsletme, QStringLiteral("KATKI PAYI ÖDEME BORDROSU"),
                     QStringLiteral("CMD_ODEME_BORDROSU"));
    auto* alt = new QHBoxLayout;
    // The list order is the order from left to right, and the stretch after the loop keeps the
    // buttons together at the left.
    for (QPushButton* d : {hesapla, m_cmdKilitKaldir, m_cmdKaydet, detay, hataGoster, listeler})
        alt->addWidget(d);
    alt->addStretch(1);
    auto* odemeDugmeleri = new QHBoxLayout;
    for (QPushButton* d : {ziraat, odemeEmri, odemeBordrosu})
        odemeDugmeleri->addWidget(d);
    // The stretch stands before the exit button, which pushes it to the right edge, away from the
    // payment buttons.
    odemeDugmeleri->addStretch(1);
    odemeDugmeleri->addWidget(cikis);
    auto* anaDuzen = new QVBoxLayout(m_fraIsletme);
    anaDuzen->addLayout(ust);
    // Spare height is shared 2 to 5 between this row and the business grid below: of 700 spare
    // pixels, about 200 go here and 500 there. The other rows keep their natural height.
    anaDuzen->addLayout(orta, 2);
    anaDuzen->addWidget(secenekler);
    anaDuzen->addLayout(isletmeDugmeleri);
    anaDuzen->addWidget(m_sprIsletme, 5);
    anaDuzen->addLayout(alt);
    anaDuzen->addLayout(odemeDugmeleri);

    // Just the main frame enters this layout, so it fills the window. Adding another frame here
    // would put it beside the main one instead of over it.
    auto* pencereDuzen = new QVBoxLayout(this);
    pencereDuzen->addWidget(m_fraIsletme);

    // --- the student frame ------------------------------------------------------------------
    m_fraOgrenci = new QGroupBox(this);
    m_fraOgrenci->setObjectName(QStringLiteral("FRA_OGRENCI"));
    // The frame lies on top of the main one, so it has to paint its own background or the controls
    // beneath would show through. The error and lists frames need the same.
    m_fraOgrenci->setAutoFillBackground(true);
    m_sprOgrenci = KatkiIzgarasi(m_fraOgrenci, QStringLiteral("SPR_OGRENCI"), OgrenciBasliklari());
    // Ticks sit in column 9 here, not in columns 1 and 13 as in the business grid.
    m_sprOgrenci->setColumnType(9, grid::CellType::Check);
    // Thirteen widths in column order, used again below for the hidden SPR_LISTE_OGRENCI grid.
    const QList<double> ogrenciGenislikleri = {30, 9, 15, 10, 26, 8, 14, 14, 9, 6, 6, 8, 24};
    KatkiBasliklariniSigdir(m_sprOgrenci, ogrenciGenislikleri);
    // Columns 3 and 4 are compared as numbers, for the same reason as columns 6 and 7 of the
    // business grid.
    m_sprOgrenci->setColumnSortsAsNumber(3, true);
    m_sprOgrenci->setColumnSortsAsNumber(4, true);
    m_txtOgrenciSayisi = KatkiToplamKutusu(m_fraOgrenci, QStringLiteral("TXT_OGRENCI_SAYISI"));
    m_txtOgrenciUcreti = KatkiToplamKutusu(m_fraOgrenci, QStringLiteral("TXT_OGRENCI_UCRETI"));
    m_txtOgrenciKatki = KatkiToplamKutusu(m_fraOgrenci, QStringLiteral("TXT_OGRENCI_KATKI"));
    QPushButton* picSelect3 = KatkiResimDugmesi(m_fraOgrenci, QStringLiteral("picSelect3"), true);
    QPushButton* picDeselect3 = KatkiResimDugmesi(m_fraOgrenci, QStringLiteral("picDeselect3"), false);
    m_cmdOgrenciKaydet =
        DugmeOlustur(m_fraOgrenci, QStringLiteral("ÖĞRENCİ DEKONT İŞARETLERİNİ KAYDET"),
                     QStringLiteral("CMD_OGRENCI_KAYDET"));
    QPushButton* ogrenciKapat = DugmeOlustur(m_fraOgrenci, QStringLiteral("ÖĞRENCİ EKRANINI KAPAT"),
                                             QStringLiteral("CMD_KAPAT"));
    auto* ogrenciAlt = new QHBoxLayout;
    ogrenciAlt->addWidget(picSelect3);
    ogrenciAlt->addWidget(picDeselect3);
    ogrenciAlt->addWidget(m_cmdOgrenciKaydet);
    ogrenciAlt->addStretch(1);
    ogrenciAlt->addWidget(
        KatkiEtiketli(m_fraOgrenci, QStringLiteral("Toplam Öğrenci Sayısı"), m_txtOgrenciSayisi));
    // One caption serves two boxes: the fee total is wrapped together with it, and the
    // contribution total follows directly without a caption of its own.
    ogrenciAlt->addWidget(KatkiEtiketli(m_fraOgrenci, QStringLiteral("TOPLAMLAR"), m_txtOgrenciUcreti));
    ogrenciAlt->addWidget(m_txtOgrenciKatki);
    ogrenciAlt->addWidget(ogrenciKapat);
    auto* ogrenciDuzen = new QVBoxLayout(m_fraOgrenci);
    ogrenciDuzen->addWidget(m_sprOgrenci, 1);
    ogrenciDuzen->addLayout(ogrenciAlt);
    // Hidden explicitly, because showing the window would otherwise show this child as well. It
    // appears through ustteGoster().
    m_fraOgrenci->setVisible(false);

    // --- the progress frame -----------------------------------------------------------------
    const KatkiMesajCercevesi mesaj = KatkiMesajCercevesiOlustur(this, kalin);
    m_fraMesaj = mesaj.cerceve;
    m_lblMesaj = mesaj.etiket;
    m_txtMesaj = mesaj.metin;

    // --- the error frame --------------------------------------------------------------------
    m_fraHata = new QGroupBox(QStringLiteral(" ÜCRET HESAPLANMAYAN ÖĞRENCİLER "), this);
    m_fraHata->setObjectName(QStringLiteral("FraHata"));
    m_fraHata->setAutoFillBackground(true);
    // The six widths that follow have to match the columns of HataBasliklari().
    m_spHata = KatkiIzgarasi(m_fraHata, QStringLiteral("SpHata"), HataBasliklari());
    KatkiBasliklariniSigdir(m_spHata, {34, 12, 18, 18, 10, 44});
    m_lblHataSayisi = new QLabel(QStringLiteral("0"), m_fraHata);
    m_lblHataSayisi->setObjectName(QStringLiteral("LBL_HATALI_OGRENCI_SAYISI"));
    // The three close buttons carry different object names, cmdKapat, CMD_KAPAT and
    // CMD_LISTELER_KAPAT. Since dugme() searches the whole window, a shared name would make it
    // return just one of them.
    QPushButton* hataKapat =
        DugmeOlustur(m_fraHata, QStringLiteral("Kapat"), QStringLiteral("cmdKapat"));
    auto* hataAlt = new QHBoxLayout;
    hataAlt->addWidget(new QLabel(QStringLiteral("Hesabı Yapılamayan Öğrenci Sayısı"), m_fraHata));
    hataAlt->addWidget(m_lblHataSayisi);
    hataAlt->addStretch(1);
    hataAlt->addWidget(hataKapat);
    auto* hataDuzen = new QVBoxLayout(m_fraHata);
    hataDuzen->addWidget(m_spHata, 1);
    hataDuzen->addLayout(hataAlt);
    m_fraHata->setVisible(false);

    // --- the lists frame --------------------------------------------------------------------
    m_fraListeler = new QGroupBox(QStringLiteral("KATKI PAYI LİSTELERİ"), this);
    m_fraListeler->setObjectName(QStringLiteral("FRA_LISTELER"));
    m_fraListeler->setAutoFillBackground(true);
    // Starts at the day the window is built; it does not move on if the window stays open past
    // midnight.
    m_txtListeTarihi = new QDateEdit(QDate::currentDate(), m_fraListeler);
    m_txtListeTarihi->setObjectName(QStringLiteral("TXT_LISTE_TARIHI"));
    m_txtListeTarihi->setCalendarPopup(true);
    m_txtListeTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_chkIsletmeToplami =
        KatkiKutucugu(m_fraListeler, QStringLiteral("CHK_ISLETME_TOPLAMI_CIKSIN"),
                QStringLiteral("Öğrenci Bordrosu Çekilirken İşletme Toplamı Çıksın"));
    m_chkAyriAyri =
        KatkiKutucugu(m_fraListeler, QStringLiteral("CHK_ISLETMELER_AYRI_AYRI_CIKSIN"),
                QStringLiteral("Öğrenci Bordrosu Çekilirken İşletmeler Ayrı Ayrı Çıksın"));
    m_chkMudurYardimcisi = KatkiKutucugu(m_fraListeler, QStringLiteral("CHK_ONAY_MUDUR_YARDIMCISI"),
                                   QStringLiteral("Onaylarda Müdür Yardımcısıda Çıksın"));
    auto* dekontTuru = new QGroupBox(QStringLiteral("Öğrenci Dekont Listesi"), m_fraListeler);
    dekontTuru->setObjectName(QStringLiteral("OPT_DEKONT_TURU"));
    // Both radio buttons have dekontTuru as parent, and Qt makes radio buttons with the same
    // parent exclusive. With the first one checked here, one of the two is always chosen.
    m_optGetirenler = new QRadioButton(QStringLiteral("Getirenler"), dekontTuru);
    m_optGetirenler->setObjectName(QStringLiteral("OPT_DEKONT_TURU_0"));
    m_optGetirenler->setChecked(true);
    m_optGetirmeyenler = new QRadioButton(QStringLiteral("Getirmeyenler"), dekontTuru);
    m_optGetirmeyenler->setObjectName(QStringLiteral("OPT_DEKONT_TURU_1"));
    auto* dekontDuzen = new QHBoxLayout(dekontTuru);
    dekontDuzen->addWidget(m_optGetirenler);
    dekontDuzen->addWidget(m_optGetirmeyenler);
    auto* listeDugmeleri = new QGridLayout;
    // Each pair holds a caption and an object name. The order sets the place in a grid two columns
    // wide, so the first three rows have a printed list on the left and its Excel form on the
    // right; an entry inserted in the middle would shift those pairs.
    const QList<QPair<QString, QString>> listeler2 = {
        {QStringLiteral("İŞLETME BORDROSU YAZDIR"), QStringLiteral("CMD_YAZDIR")},
        {QStringLiteral("İŞLETME BORDROSU EXCEL"), QStringLiteral("CMD_EXCEL_ISLETME")},
        {QStringLiteral("ÖĞRENCİ BORDROSU YAZDIR"), QStringLiteral("CMD_YAZDIR_OGRENCI")},
        {QStringLiteral("ÖĞRENCİ BORDROSU  EXCEL"), QStringLiteral("CMD_EXCEL_OGRENCI")},
        {QStringLiteral("ÖDENECEK DEVLET KATKI LİSTESİ (BANKA LİSTESİ)"),
         QStringLiteral("CMD_BANKA_LISTESI")},
        {QStringLiteral("BANKA LİSTESİ EXCEL"), QStringLiteral("CMD_EXCEL_BANKA")},
        {QStringLiteral("ÖĞRENCİ AYLIK ÜCRET TAKİP FORMU"),
         QStringLiteral("CMD_OGRENCI_UCRET_TAKIP_FORMU")},
        {QStringLiteral("ÖĞRENCİ DEKONT LİSTESİ"), QStringLiteral("CMD_OGRENCI_DEKONT_LISTESI")}};
    // Row is i / 2 and column i % 2: entry 5, the Excel bank list, lands in row 2, column 1, and
    // the eight entries fill four rows. The buttons are not stored, so the second string of the
    // pair is the way to find them later.
    for (int i = 0; i < listeler2.size(); ++i)
        listeDugmeleri->addWidget(
            DugmeOlustur(m_fraListeler, listeler2[i].first, listeler2[i].second), i / 2, i % 2);
    QPushButton* listeKapat =
        DugmeOlustur(m_fraListeler, QStringLiteral("Kapat"), QStringLiteral("CMD_LISTELER_KAPAT"));
    auto* listeAlt = new QHBoxLayout;
    listeAlt->addWidget(KatkiEtiketli(m_fraListeler, QStringLiteral(" LİSTE TARİHİ"), m_txtListeTarihi));
    listeAlt->addStretch(1);
    listeAlt->addWidget(listeKapat);
    auto* listeDuzen = new QVBoxLayout(m_fraListeler);
    listeDuzen->addLayout(listeDugmeleri);
    listeDuzen->addWidget(m_chkIsletmeToplami);
    listeDuzen->addWidget(m_chkAyriAyri);
    listeDuzen->addWidget(m_chkMudurYardimcisi);
    listeDuzen->addWidget(dekontTuru);
    // Takes up the spare height, so the date and the close button stay at the bottom of the frame.
    listeDuzen->addStretch(1);
    listeDuzen->addLayout(listeAlt);
    m_fraListeler->setVisible(false);

    // --- the panels of the bank files and the payment order -------------------------------------
    m_ziraat = new ZiraatPaneli(this);
    // Both panels derive from QGroupBox, which lets ustteGoster() and resizeEvent() handle them
    // like the frames built above.
    m_odemeEmri = new OdemeEmriPaneli(this);

    // --- the hidden list grids --------------------------------------------------------------
    m_sprListe = KatkiIzgarasi(this, QStringLiteral("SPR_LISTE"), IsletmeListesiBasliklari());
    // The column is hidden, not left out, so column numbers stay the same as in the visible
    // business grid and the widths can be copied by index below.
    m_sprListe->setColHidden(1, true);
    m_sprListe->setVisible(false);
    KatkiSayiKolonlariniAyarla(m_sprListe, IsletmeListesiSayiKolonlari());
    m_sprListeOgrenci =
        KatkiIzgarasi(this, QStringLiteral("SPR_LISTE_OGRENCI"), OgrenciListesiBasliklari());
    // Columns 12 and 14 exist but are not displayed; code that fills this grid must still count
    // them.
    m_sprListeOgrenci->setColHidden(12, true);
    m_sprListeOgrenci->setColHidden(14, true);
    m_sprListeOgrenci->setVisible(false);
    KatkiSayiKolonlariniAyarla(m_sprListeOgrenci, OgrenciListesiSayiKolonlari());
    // Grid columns start at 1 and the list at 0, so column 5 takes entry 4, which is 34.
    // kIsletmeKolonSayisi must not exceed the eighteen widths, because at() does not allow an
    // index past the end.
    for (int k = 1; k <= kIsletmeKolonSayisi; ++k)
        m_sprListe->setColWidth(k, isletmeGenislikleri.at(k - 1));
    // The same copy for the students, where kOgrenciKolonSayisi may be at most 13. Columns beyond
    // that count, such as the hidden column 14, get no width here.
    for (int k = 1; k <= kOgrenciKolonSayisi; ++k)
        m_sprListeOgrenci->setColWidth(k, ogrenciGenislikleri.at(k - 1));
}

// The frames shown over the main one: the student frame and the error list cover its lower
// part, the progress frame its middle, the lists frame its right side.
void Frm_DevletKatkisiIsletmeBordrosu::ustteGoster(QGroupBox* cerceve, bool goster)
{
    // Position and stacking are worked out only when showing; hiding leaves the old rectangle,
    // which the next show replaces.
    if (goster) {
        // Read at each call, because the layout resizes the main frame with the window. The frames
        // share its parent, so these coordinates can be used for them unchanged.
        const QRect ana = m_fraIsletme->geometry();
        QRect alan;
        // For a main frame of 1000 by 600 at 0,0 the progress frame gets x 250, y 200, 500 by 150.
        // The two panels cover all of it. The lists frame gets x 333, y 40, 656 by 520, ending
        // about 10 pixels short of the right edge. The student and error frames get x 10, y 120,
        // 980 by 470, leaving the top fifth in view.
        if (cerceve == m_fraMesaj)
            alan = QRect(ana.x() + ana.width() / 4, ana.y() + ana.height() / 3, ana.width() / 2,
                         ana.height() / 4);
        else if (cerceve == m_ziraat || cerceve == m_odemeEmri)
            alan = ana;
        else if (cerceve == m_fraListeler)
            alan = QRect(ana.x() + ana.width() / 3, ana.y() + 40, ana.width() * 2 / 3 - 10,
                         ana.height() - 80);
        else
            alan = QRect(ana.x() + 10, ana.y() + ana.height() / 5, ana.width() - 20,
                         ana.height() * 4 / 5 - 10);
        // No layout manages these frames, so the rectangle holds until the next call.
        cerceve->setGeometry(alan);
        // Brings the frame above its siblings; when several are open, the one shown last lies on
        // top.
        cerceve->raise();
    }
    // Done last so that the frame first appears at its final place and size.
    cerceve->setVisible(goster);
}

// The layout moves the main frame alone, so open overlays have to be placed again from its new
// geometry.
void Frm_DevletKatkisiIsletmeBordrosu::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Hidden frames are skipped, as they get a fresh rectangle when shown. Each visible one is
    // raised in turn, so the list order decides the stacking after a resize: the progress frame
    // ends above the student, error and lists frames, and the panels above that. The casts are
    // needed because a braced list in a range-for must have a single element type.
    for (QGroupBox* c : {m_fraOgrenci, m_fraHata, m_fraListeler, m_fraMesaj,
                         static_cast<QGroupBox*>(m_ziraat), static_cast<QGroupBox*>(m_odemeEmri)})
        if (c->isVisible())
            ustteGoster(c, true);
}

} // namespace nuvri
