// The Form 2 window: quotas per workplace and field, and the notification letter.
#include "workplaces/official/alan_bildirme.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "students/records/OgrenciListeleri.h"
#include "workplaces/official/ResmiFormParcalari.h"
#include "workplaces/official/ResmiFormRaporlari.h"
#include "workplaces/official/ResmiFormlar.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace s = kontenjan_sutunu;

// Builds both pages of the window, connects the signals and only then fills the two tick lists.
// The selection page must be added to the stack first and the entry page second, since the other
// methods switch and test pages by index 0 and 1.
alan_bildirme::alan_bildirme(QWidget* parent)
    : BelgePenceresi(QStringLiteral("alan_bildirme"), parent)
{
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(
        baslikEtiketi(QStringLiteral("(Form 2) İşletmelerin Meslek Alanlarını Bildirme Formu")));
    m_paneller = new QStackedWidget(this);
    ana->addWidget(m_paneller, 1);

    // The selection panel.
    auto* secim = new QWidget(m_paneller);
    auto* secimDuzeni = new QGridLayout(secim);
    m_isletmeler = IsaretIzgarasi(secim, QStringLiteral("v1"),
                                  {QString(), QStringLiteral("İŞLETME ADI")}, {4, 40});
    m_alanlar = IsaretIzgarasi(secim, QStringLiteral("v3"),
                               {QString(), QString(), QStringLiteral("ALAN ADI")}, {4, 2, 34});
    // The field names stand in column 3 behind this hidden column, which is why filling and
    // reading this grid pass 3 where the workplace grid uses column 2.
    m_alanlar->setColHidden(2, true);
    secimDuzeni->addWidget(m_isletmeler, 0, 0);
    secimDuzeni->addWidget(m_alanlar, 0, 1);
    secimDuzeni->addWidget(
        isaretDugmesi(*m_isletmeler, QStringLiteral("Command3"), QStringLiteral("&Tümü İşaretli")),
        1, 0);
    secimDuzeni->addWidget(
        isaretDugmesi(*m_alanlar, QStringLiteral("Command5"), QStringLiteral("&Tümü İşaretli")), 1,
        1);
    auto* yilSatiri = new QHBoxLayout;
    yilSatiri->addWidget(new QLabel(QStringLiteral(" Planlama Yılı"), secim));
    m_planlamaYili = new QLineEdit(secim);
    m_planlamaYili->setObjectName(QStringLiteral("txt_planlama_yili"));
    // Nine characters are exactly the length of "2023-2024".
    m_planlamaYili->setMaxLength(9);
    yilSatiri->addWidget(m_planlamaYili);
    yilSatiri->addStretch();
    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Bilgi Göster"));
    yilSatiri->addWidget(goster);
    yilSatiri->addWidget(cikisDugmesi(QStringLiteral("cikis")));
    secimDuzeni->addLayout(yilSatiri, 2, 0, 1, 2);
    m_paneller->addWidget(secim);

    // The entry panel with the print panel under the grids.
    auto* giris = new QFrame(m_paneller);
    giris->setObjectName(QStringLiteral("Frame2"));
    auto* girisDuzeni = new QVBoxLayout(giris);
    m_giris = new grid::SpreadGrid(giris);
    m_giris->setObjectName(QStringLiteral("vaSpread1"));
    m_giris->setMaxCols(s::Toplam);
    // The grid starts without rows; BilgiGoster adds one per ticked workplace.
    m_giris->setMaxRows(0);
    m_giris->setText(0, s::Isletme, QStringLiteral("İşletme Adı"));
    m_giris->setColWidth(s::Isletme, 28);
    for (int c = s::IlkAlan; c <= s::SonAlan; ++c)
        m_giris->setColWidth(c, 9);
    m_giris->setText(0, s::Toplam, QStringLiteral("Genel Toplam"));
    m_giris->setColWidth(s::Toplam, 11);
    girisDuzeni->addWidget(m_giris, 1);
    auto* toplamSatiri = new QHBoxLayout;
    toplamSatiri->addWidget(new QLabel(QStringLiteral("GENEL TOPLAM"), giris));
    m_toplam = new grid::SpreadGrid(giris);
    m_toplam->setObjectName(QStringLiteral("vaSpread2"));
    // The totals grid has no workplace column, so it is one narrower than the entry grid and
    // everything shifts left by one: entry column 2 is totals column 1, and the row total in 16 is
    // column 15.
    m_toplam->setMaxCols(s::AlanSayisi + 1);
    m_toplam->setMaxRows(1);
    for (int c = 1; c <= s::AlanSayisi + 1; ++c) {
        // The totals are computed by ToplamlariHesapla, so their cells are display only.
        m_toplam->setColumnType(c, grid::CellType::Static);
        m_toplam->setColWidth(c, 9);
        m_toplam->setText(0, c, QString());
    }
    m_toplam->setText(0, s::AlanSayisi + 1, QStringLiteral("Genel Toplam"));
    m_toplam->setText(1, 0, QString());
    m_toplam->setMaximumHeight(m_toplam->rowHeight(1) * 3 + 8);
    toplamSatiri->addWidget(m_toplam, 1);
    girisDuzeni->addLayout(toplamSatiri);
    auto* not_ = new QLabel(QStringLiteral("NOT: Kaydet butonuna tıklandığında, daha önce kayıt "
                                           "yaptığınız bilgiler silinecektir."),
                            giris);
    not_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    girisDuzeni->addWidget(not_);
    auto* girisDugmeleri = new QHBoxLayout;
    QPushButton* kayitli =
        dugme(QStringLiteral("Command7"), QStringLiteral("Kayıt Edilen &Bilgileri Göster"));
    QPushButton* kaydet = dugme(QStringLiteral("Command8"), QStringLiteral("&Kaydet"));
    QPushButton* listeAl = dugme(QStringLiteral("Command9"), QStringLiteral("&Liste Al"));
    QPushButton* geri = dugme(QStringLiteral("Command6"), QStringLiteral("Ç&ıkış (Esc)"));
    for (QPushButton* d : {kayitli, kaydet, listeAl, geri})
        girisDugmeleri->addWidget(d);
    girisDugmeleri->addStretch();
    girisDuzeni->addLayout(girisDugmeleri);

    m_baskiPaneli = GizliPanel(giris, QStringLiteral("Frame3"));
    auto* baski = new QHBoxLayout(m_baskiPaneli);
    auto* kutular = new QFormLayout;
    m_sayi = new QLineEdit(m_baskiPaneli);
    m_sayi->setObjectName(QStringLiteral("wsayi"));
    m_tarih = tarihKutusu(QStringLiteral("wtarih"));
    kutular->addRow(QStringLiteral(" Sayı"), m_sayi);
    kutular->addRow(QStringLiteral(" Tarih"), m_tarih);
    baski->addLayout(kutular, 1);
    QPushButton* devam = dugme(QStringLiteral("Command1"), QStringLiteral("&Devam Et"));
    QPushButton* iptal = dugme(QStringLiteral("Command4"), QStringLiteral("&İptal"));
    baski->addWidget(devam);
    baski->addWidget(iptal);
    girisDuzeni->addWidget(m_baskiPaneli);
    m_paneller->addWidget(giris);

    resize(850, 660);
    connect(goster, &QPushButton::clicked, this, &alan_bildirme::BilgiGoster);
    connect(kayitli, &QPushButton::clicked, this, &alan_bildirme::KayitliBilgileriGoster);
    connect(kaydet, &QPushButton::clicked, this, &alan_bildirme::Kaydet);
    // This button only opens the print panel; the letter is produced by DevamEt, once the number
    // and date can be filled in.
    connect(listeAl, &QPushButton::clicked, m_baskiPaneli, &QWidget::show);
    // The print panel is closed as well, so that it is not still open when the entry page comes
    // back. Nothing is saved on the way out.
    connect(geri, &QPushButton::clicked, this, [this] {
        m_baskiPaneli->hide();
        m_paneller->setCurrentIndex(0);
    });
    connect(devam, &QPushButton::clicked, this, &alan_bildirme::DevamEt);
    connect(iptal, &QPushButton::clicked, m_baskiPaneli, &QWidget::hide);
    // Any edit of a cell refreshes the row, column and grand totals.
    connect(m_giris, &grid::SpreadGrid::cellChanged, this, &alan_bildirme::ToplamlariHesapla);
    connect(m_giris, &grid::SpreadGrid::enterPressed, this, &alan_bildirme::girisEnter);

    ac();
    // Proposes the year after the working one, as planning looks ahead: "2023-2024" shows
    // "2024-2025". The box stays empty if the working year has another shape. Its text goes only
    // into the letter, not into the stored quotas.
    m_planlamaYili->setText(SonrakiDersYili(oturum().gDersYili));
    isaretIzgarasiniDoldur(
        *m_alanlar, [] { return AlanAdlari(); }, 3);
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
}

bool alan_bildirme::girisPaneliAcik() const
{
    return m_paneller->currentIndex() == 1;
}

// isHidden asks for the panel's own state, so the answer is also right while the window itself is
// not on screen, where isVisible would be false. The page test is needed because a panel on the
// other page is not hidden by itself.
bool alan_bildirme::baskiPaneliAcik() const
{
    return girisPaneliAcik() && !m_baskiPaneli->isHidden();
}

// Rebuilds the entry grid from the ticked fields and workplaces, then loads the stored quotas into
// it. Counts typed earlier and not saved are lost at this point.
void alan_bildirme::BilgiGoster()
{
    const QStringList alanlar = IsaretliAnahtarlar(*m_alanlar, 3);
    // The grid has fourteen field columns, so a fifteenth field has no place. The test comes
    // before any change, and a refused selection leaves the entry grid as it was.
    if (alanlar.size() > s::AlanSayisi) {
        ui::messageBox(QStringLiteral("En fazla %1 meslek alanı seçilebilir; %2 alan seçtiniz. "
                                      "Seçimi azaltıp tekrar deneyiniz.")
                           .arg(s::AlanSayisi)
                           .arg(alanlar.size()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    // Going through zero rows discards the cells of the previous selection in both grids before
    // new rows are added.
    m_giris->setMaxRows(0);
    m_toplam->setMaxRows(0);
    m_toplam->setMaxRows(1);
    // All fourteen headings are cleared first: after five fields and then three, the last two old
    // headings would otherwise remain, and Kaydet would store them as fields.
    for (int c = s::IlkAlan; c <= s::SonAlan; ++c)
        m_giris->setText(0, c, QString());
    // Fields fill the columns from the left. Three of them take columns 2 to 4, and 5 to 15 keep
    // an empty heading, which marks them as unused.
    for (int i = 0; i < alanlar.size(); ++i)
        m_giris->setText(0, s::IlkAlan + i, alanlar[i]);
    // The totals line names its columns as the entry grid does, so each total reads under its
    // field however the two grids are scrolled.
    for (int c = s::IlkAlan; c <= s::Toplam; ++c)
        m_toplam->setText(0, c - 1, m_giris->text(0, c));
    m_toplam->setText(1, 0, QString());
    for (const QString& isletme : IsaretliAnahtarlar(*m_isletmeler, 2)) {
        const int satir = SatirEkle(*m_giris, {isletme});
        // The name is the key under which the row's quotas are read and stored, and the total is
        // computed, so neither may be typed over.
        m_giris->setLocked(satir, s::Isletme, true);
        m_giris->setLocked(satir, s::Toplam, true);
    }
    m_baskiPaneli->hide();
    m_paneller->setCurrentIndex(1);
    KayitliBilgileriGoster();
}

// Places each stored count by the field's name in the heading row, not by its stored column, so a
// quota saved in column 5 appears in column 2 if its field now stands there. A field that is not
// ticked finds no heading and is not shown. Cells without a stored quota are left as they are.
void alan_bildirme::KayitliBilgileriGoster()
{
    oku([this] {
        for (int satir = 1; satir <= m_giris->maxRows(); ++satir) {
            for (const Kontenjan& k : IsletmeKontenjanlari(m_giris->text(satir, s::Isletme))) {
                for (int c = s::IlkAlan; c <= s::SonAlan; ++c) {
                    if (m_giris->text(0, c) == k.alan) {
                        // A stored 0 is shown as an empty cell, in the same way as a total of 0.
                        m_giris->setText(satir, c,
                                         k.sayi > 0 ? QString::number(k.sayi) : QString());
                        break;
                    }
                }
            }
        }
    });
    // Runs after all rows are filled, so the totals on screen cover everything just loaded.
    ToplamlariHesapla();
    // Without ticked workplaces there is no first cell to go to.
    if (m_giris->maxRows() > 0)
        m_giris->goToCell(1, 1);
}

// Adds up everything again from the cells instead of applying differences, so the result does not
// depend on which cell changed. Rows of 3, 2 and 1, 4 give row totals 5 and 5, column totals 4 and
// 6, and a grand total of 10.
void alan_bildirme::ToplamlariHesapla()
{
    const auto metin = [](qint64 t) { return t == 0 ? QString() : QString::number(t); };
    // Sized so that the entry grid's column numbers serve directly as indexes up to 16; places 0
    // and 1 stay unused.
    std::vector<qint64> sutunToplami(s::Toplam + 1, 0);
    for (int satir = 1; satir <= m_giris->maxRows(); ++satir) {
        qint64 toplam = 0;
        for (int c = s::IlkAlan; c <= s::SonAlan; ++c) {
            // Kaydet reads the cells through the same function, so the totals agree with the
            // counts that get stored.
            const qint64 v = BastakiSayi(m_giris->text(satir, c));
            toplam += v;
            sutunToplami[c] += v;
        }
        m_giris->setText(satir, s::Toplam, metin(toplam));
        sutunToplami[s::Toplam] += toplam;
    }
    // The shift by one matches the missing workplace column: the total of entry column 2 goes to
    // column 1, the grand total to 15.
    for (int c = s::IlkAlan; c <= s::Toplam; ++c)
        m_toplam->setText(1, c - 1, metin(sutunToplami[c]));
}

// Enter moves right along the fields, and from the last field or the row total to the first field
// of the next row. On the last row it stays where it is, and in the header row it does nothing.
void alan_bildirme::girisEnter(int satir, int sutun)
{
    if (satir < 1)
        return;
    if (sutun >= s::SonAlan) {
        if (satir < m_giris->maxRows())
            m_giris->goToCell(satir + 1, s::IlkAlan);
    } else {
        m_giris->goToCell(satir, sutun + 1);
    }
}

// Returns true only after the quotas are committed. The whole table is replaced by what the grid
// holds, so quotas of workplaces or fields not on the grid are gone afterwards.
bool alan_bildirme::Kaydet()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return false;
    // Everything is collected from the grid before the database is touched.
    std::vector<Kontenjan> kontenjanlar;
    for (int satir = 1; satir <= m_giris->maxRows(); ++satir)
        for (int c = s::IlkAlan; c <= s::SonAlan; ++c) {
            const QString alan = m_giris->text(0, c);
            // A column without a heading has no field to store its count under.
            if (alan.trimmed().isEmpty())
                continue;
            // Each named column gives a record for every workplace row, also where the cell is
            // empty: three workplaces and four fields make twelve.
            kontenjanlar.push_back({m_giris->text(satir, s::Isletme), alan, satir, c,
                                    BastakiSayi(m_giris->text(satir, c))});
        }
    ImlecBekle();
    try {
        KontenjanlariKaydet(kontenjanlar);
    } catch (const db::Error& hata) {
        // The normal cursor returns before the message opens, so the user doesn't face a wait
        // cursor while a reply is expected.
        ImlecNormal();
        ui::messageBox(
            QStringLiteral("Öğrenci sayıları kaydedilemedi; kayıtlı bilgiler değiştirilmedi.\n") +
                hata.message(),
            ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return false;
    }
    ImlecNormal();
    return true;
}

// Prints what the two grids show, not what is stored, so counts that were typed but not saved
// appear in the letter too.
void alan_bildirme::DevamEt()
{
    const std::optional<QString> tarih = BildirimTarihi(m_tarih->text());
    // An empty box does not end here, as it stands for today; only a text that can't be read as a
    // date does. The focus goes back to the box for correction.
    if (!tarih) {
        ui::messageBox(QStringLiteral("Tarih kutusundaki \"%1\" geçerli bir tarih değil. "
                                      "Tarihi gg.aa.yyyy biçiminde yazınız.")
                           .arg(m_tarih->text()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        m_tarih->setFocus();
        return;
    }
    // The handler keeps references to both grids but its own copy of the box texts. It is a local
    // object, so nothing may use it after this method returns.
    act_Isl_MeslekAlanlariniBildirmeFormu isleyici(
        *m_giris, *m_toplam, {m_sayi->text(), *tarih, m_planlamaYili->text()});
    BelgeyiOnizle(QStringLiteral("workplaces"),
                  QStringLiteral("act_Isl_MeslekAlanlariniBildirmeFormu"), isleyici,
                  QStringLiteral("MESLEK_ALANLARINI_BILDIRME_FORMU"), this);
}

} // namespace nuvri
