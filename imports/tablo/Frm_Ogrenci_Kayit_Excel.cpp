/*
 * Reads students from a chosen worksheet into an editable grid and saves the grid's rows to the
 * database. Fetching scans the sheet by the column settings and splits each row into the grid's
 * fields; corrections are made in the cells themselves. Saving works on a copy of the rows:
 * identity numbers already stored are looked up first, and the clerk either drops those rows or
 * stops. What remains is stored in one cancellable run. The settings grid is read anew for both
 * fetching and saving, so it must be loaded before either.
 */
#include "imports/tablo/Frm_Ogrenci_Kayit_Excel.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "imports/tablo/KolonAyarlari.h"
#include "imports/tablo/TabloPencereOrtak.h"
#include "imports/tablo/OgrenciTablosu.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/SheetReader.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace nuvri {

namespace {

} // namespace

// Builds and connects the widgets, then loads the column settings and the combo entries, which
// need the grids to exist. The row grid starts empty.
Frm_Ogrenci_Kayit_Excel::Frm_Ogrenci_Kayit_Excel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Ogrenci_Kayit_Excel"));
    setWindowTitle(QStringLiteral("Excel Dosyasından Öğrenci Kaydı"));

    m_yol = new QLineEdit(this);
    m_yol->setObjectName(QStringLiteral("TXT_BILGI"));
    auto* dosyaSec = DugmeOlustur(this, QStringLiteral("Excel Dosyasını Seç"), QStringLiteral("CMD_DOSYA_SEC"));
    m_sayfa = new QLineEdit(QStringLiteral("1"), this);
    m_sayfa->setObjectName(QStringLiteral("TXT_CALISMA_SAYFASI"));
    m_sayfa->setMaximumWidth(100);
    auto* kolonAyarlari = DugmeOlustur(this, QStringLiteral("Excel Dosyası Kolon Ayarları"),
                                       QStringLiteral("CMD_KOLON_AYARLARI"));

    m_ogrenciler = SutunluListeIzgarasi(this, QStringLiteral("SPR_OGRENCI"),
                                        tablo::OgrenciSutunBasliklari(),
                                        QList<double>(tablo::kOgrenciSutunu, 16));
    // Columns 6 and 7 take their entries from listeleriDoldur, so the column numbers there must
    // match these.
    m_ogrenciler->setColumnType(6, grid::CellType::Combo);
    m_ogrenciler->setColumnType(7, grid::CellType::Combo);
    // Column 2 holds the student number. Sorted as text, "10" would come before "9".
    m_ogrenciler->setColumnSortsAsNumber(2, true);

    // A progress line, shown only while rows are being fetched or saved.
    m_aciklama = new QLineEdit(this);
    m_aciklama->setObjectName(QStringLiteral("TXT_ACIKLAMA"));
    m_aciklama->setReadOnly(true);
    m_aciklama->setVisible(false);

    // The settings frame lies over the row grid while it is shown.
    m_ayar = tablo::AyarCercevesiKur(this, QStringLiteral("CMD_EXCEL_DOSYASI_KAPAT"), tablo::OgrenciAyarEtiketleri(), tablo::OgrenciAyarVarsayilanlari());
    m_ayarCercevesi = m_ayar.cerceve;
    m_ayarlar = m_ayar.ayarlar;
    auto* ayarKapat = m_ayar.kapat;
    // Belongs to no layout and stays hidden; it is only passed to the settings loader.
    m_kontrol = new grid::SpreadGrid(this);
    m_kontrol->setObjectName(QStringLiteral("SPR_KONTROL"));
    m_kontrol->setVisible(false);

    auto* getir = DugmeOlustur(this, QStringLiteral("Excel Dosyasından Bilgileri Getir"),
                               QStringLiteral("CMD_BILGILERI_GETIR"));
    auto* sil = DugmeOlustur(this, QStringLiteral("Öğrenci Sil"), QStringLiteral("CMD_SIL"));
    auto* kaydet = DugmeOlustur(this, QStringLiteral("Öğrenci Kaydet"), QStringLiteral("CMD_KAYIT"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("&Çıkış (Esc)"), QStringLiteral("CMD_CIKIS"));

    auto* ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Excel Dosyası"), this), 0, 0);
    ust->addWidget(m_yol, 0, 1, 1, 3);
    ust->addWidget(dosyaSec, 0, 4);
    ust->addWidget(new QLabel(QStringLiteral(" Bilgi Alınacak Çalışma Sayfası No"), this), 1, 0);
    ust->addWidget(m_sayfa, 1, 1);
    ust->addWidget(kolonAyarlari, 1, 4);
    ust->setColumnStretch(2, 1);

    auto* alt = new QHBoxLayout;
    alt->addWidget(getir);
    alt->addStretch();
    alt->addWidget(sil);
    alt->addWidget(kaydet);
    alt->addWidget(cikis);

    auto* orta = new QGridLayout;
    orta->addWidget(m_ogrenciler, 0, 0);
    orta->addWidget(m_ayarCercevesi, 0, 0, Qt::AlignRight);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addLayout(orta, 1);
    duzen->addWidget(m_aciklama);
    duzen->addLayout(alt);
    resize(1000, 620);

    connect(dosyaSec, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::CMD_DOSYA_SEC_Click);
    connect(kolonAyarlari, &QPushButton::clicked, this,
            &Frm_Ogrenci_Kayit_Excel::CMD_KOLON_AYARLARI_Click);
    connect(ayarKapat, &QPushButton::clicked, this,
            &Frm_Ogrenci_Kayit_Excel::CMD_EXCEL_DOSYASI_KAPAT_Click);
    connect(getir, &QPushButton::clicked, this,
            &Frm_Ogrenci_Kayit_Excel::CMD_BILGILERI_GETIR_Click);
    connect(sil, &QPushButton::clicked, this, &Frm_Ogrenci_Kayit_Excel::OgrenciSatiriSil);
    // The busy cursor lasts until OgrencileriKaydet returns, by whichever path.
    connect(kaydet, &QPushButton::clicked, this, [this] {
        ui::BusyCursor kum;
        OgrencileriKaydet();
    });
    connect(cikis, &QPushButton::clicked, this, &QDialog::close);

    ui::BusyCursor kum;
    tablo::OgrenciKolonAyarlariniYukle(*m_ayarlar, *m_kontrol, tablo::OgrenciAyarDosyasi());
    listeleriDoldur();
    m_ogrenciler->setMaxRows(0);
    FormuEkranaOrtala(this);
}

// Fills the combo entries of columns 6 and 7. If the first query throws, the second is not run and
// both columns go without new entries.
void Frm_Ogrenci_Kayit_Excel::listeleriDoldur()
{
    VeritabaniAc();
    tablo::VeritabaniKapatici kapat;
    // Each query selects a single column, so value(0) is the name.
    auto adlar = [](const QString& sorgu) {
        QStringList l;
        for (const QVariantList& r : ogrenciDb().rows(sorgu))
            l << r.value(0).toString();
        return l;
    };
    try {
        m_ogrenciler->setColumnComboItems(
            6, adlar(QStringLiteral("SELECT Alan_Adi FROM Alanlar ORDER BY Alan_Adi COLLATE TR")));
        m_ogrenciler->setColumnComboItems(
            7, adlar(QStringLiteral("SELECT Dal_Adi FROM Dallar ORDER BY Dal_Adi COLLATE TR")));
    } catch (const std::exception&) {
        // Without the lists the cells are still typed into.
    }
}

// Opens in the folder of the current path; a cancelled choice returns an empty text and keeps the
// path.
void Frm_Ogrenci_Kayit_Excel::CMD_DOSYA_SEC_Click()
{
    const QString dosya = ui::dialogs().openFile(QStringLiteral("Excel Dosyasını Seç"),
                                                 QFileInfo(m_yol->text()).path(),
                                                 QStringLiteral("Excel Dosyaları (*.XLS *.XLSX *.xls *.xlsx)"));
    if (!dosya.isEmpty())
        m_yol->setText(QDir::toNativeSeparators(dosya));
}

void Frm_Ogrenci_Kayit_Excel::CMD_KOLON_AYARLARI_Click()
{
    tablo::AyarCercevesiGosterGizle(m_ayarCercevesi);
}

// Saves the settings as the frame closes. Fetching and saving read the grid itself, not the
// settings file.
void Frm_Ogrenci_Kayit_Excel::CMD_EXCEL_DOSYASI_KAPAT_Click()
{
    tablo::AyarlariKaydetVeKapat(m_ayar, tablo::OgrenciAyarDosyasi());
}

// Reads the file before touching the grid, so a file that cannot be read leaves the rows already
// fetched in place.
void Frm_Ogrenci_Kayit_Excel::CMD_BILGILERI_GETIR_Click()
{
    // Sheet numbers start at 1; a box value that comes out as 0 or below is raised to 1.
    const std::optional<office::SheetData> sayfa =
        tablo::TabloDosyasiOku(m_yol->text(), std::max(1, int(NullToZero(m_sayfa->text()))));
    if (!sayfa)
        return;
    const std::vector<int> kolonlar = tablo::KolonNumaralari(*m_ayarlar);
    ui::BusyCursor kum;
    m_aciklama->setVisible(true);
    m_ogrenciler->setMaxRows(0);
    const tablo::TaramaSonucu t = tablo::SayfaTara(*sayfa, kolonlar, 3, 9);
    m_ogrenciler->setMaxRows(int(t.satirlar.size()));
    for (size_t i = 0; i < t.satirlar.size(); ++i) {
        // Works on a copy, because OgrenciSatiriniBol rearranges the row's fields before they go
        // into the grid, and the scan result stays as read.
        QStringList s = t.satirlar[i];
        tablo::OgrenciSatiriniBol(s, kolonlar);
        for (int c = 1; c <= tablo::kOgrenciSutunu; ++c)
            m_ogrenciler->setText(int(i) + 1, c, s.value(c - 1));
        // sayfaSatirlari runs parallel to satirlar, so item i gives the row's place in the sheet,
        // which can differ from its grid row. s.value(1) is grid column 2, the student number.
        m_aciklama->setText(QStringLiteral("Öğrenciler Aktarılıyor. (Sıra No:%1 / Öğrenci No:%2)")
                                .arg(t.sayfaSatirlari[i])
                                .arg(s.value(1)));
    }
    if (m_ogrenciler->maxRows() > 0)
        SprHucreyeGit(*m_ogrenciler, 1, 1);
    m_aciklama->setVisible(false);
}

// Asks with number, name and surname from columns 2, 4 and 5, then removes the row from the grid
// only; the database is not touched.
void Frm_Ogrenci_Kayit_Excel::OgrenciSatiriSil()
{
    const int r = m_ogrenciler->activeRow();
    if (r < 1 || r > m_ogrenciler->maxRows())
        return;
    const QString soru = QStringLiteral("ÖĞRENCİ NO         = %1\nÖĞRENCİ ADI        = %2\n"
                                        "ÖĞRENCİ SOYADI = %3\n\nKaldırmak İstediğinize Emin misiniz?")
                             .arg(m_ogrenciler->text(r, 2), m_ogrenciler->text(r, 4),
                                  m_ogrenciler->text(r, 5));
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("ÖĞRENCİYİ KALDIRMA"), 2) != ui::Answer::Yes)
        return;
    m_ogrenciler->deleteRows(r, 1);
}

// Checks the write permission and asks the clerk before opening the databases. The local kapat
// closes them again on each way out, including the early returns.
void Frm_Ogrenci_Kayit_Excel::OgrencileriKaydet()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(QStringLiteral("Öğrencileri Kaydetmek İstediğinize Emin misiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Question,
                       QStringLiteral("ÖĞRENCİLERİ KAYDETME"), 2) != ui::Answer::Yes)
        return;
    VeritabaniAc();
    tablo::VeritabaniKapatici kapat;
    // The rows are copied once here. Later changes to the grid do not reach this copy, so rows
    // dropped below have to be removed from both.
    std::vector<QStringList> satirlar;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= tablo::kOgrenciSutunu; ++c)
            s << m_ogrenciler->text(r, c);
        satirlar.push_back(s);
    }
    const std::vector<int> kolonlar = tablo::KolonNumaralari(*m_ayarlar);
    tablo::OgrenciKayitSonucu sonuc;
    try {
        // Looks for identity numbers that are already stored, before anything is written. An empty
        // report means there are none, and the questions are skipped.
        const tablo::KimlikKontrolu k = tablo::KimlikOnKontrol(ogrenciDb(), satirlar);
        if (!k.rapor.isEmpty()) {
            const QString soru =
                QStringLiteral("Aşağıdaki T.C. Kimlik Numaraları zaten veritabanında mevcut:\n\n%1\n"
                               "Bu TC'lere sahip öğrencileri SPR_OGRENCI tablosundan silmek ister misiniz?")
                    .arg(k.rapor);
            // Refusing ends the save with grid and database unchanged. The progress line has not
            // been shown yet, so there is nothing to hide.
            if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question,
                               QStringLiteral("Tekrarlanan T.C. Kayıtları")) != ui::Answer::Yes) {
                ui::messageBox(QStringLiteral("Kayıt işlemi iptal edildi. Hiçbir veri kaydedilmedi."),
                               ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("İşlem Durduruldu"));
                return;
            }
            // Goes from the last row up because deleting moves later rows down a number. If rows 4
            // and 5 both match, going forward would delete 4, find the old row 5 in its place and
            // step past it. Column 3 is the identity number, compared without outer spaces.
            for (int r = m_ogrenciler->maxRows(); r >= 1; --r)
                if (k.reddedilenler.contains(m_ogrenciler->text(r, 3).trimmed()))
                    m_ogrenciler->deleteRows(r, 1);
            // Applies the same removal to the copy, which is what gets saved. The grid rows stay
            // deleted even if the save then fails or is cancelled.
            satirlar = tablo::KimlikleriCikar(satirlar, k.reddedilenler);
            ui::messageBox(QStringLiteral("Veritabanında kayıtlı olan TC'lere sahip öğrenciler "
                                          "SPR_OGRENCI'den silindi."),
                           ui::Buttons::Ok, ui::Icon::Information,
                           QStringLiteral("Silme İşlemi Tamamlandı"));
        }
        m_aciklama->setVisible(true);
        m_aciklama->setText(QStringLiteral("Öğrenciler Kaydediliyor. (%1)").arg(satirlar.size()));
        // The save is one transaction: the clerk's "İptal" stores nothing.
        UzunIslem islem(QStringLiteral("Öğrenciler kaydediliyor..."),
                        static_cast<int>(satirlar.size()));
        sonuc = tablo::OgrencileriKaydet(
            ogrenciDb(), kolonlar, satirlar, kurumAyarlari().gSgkTescilTuru,
            [&](int i, int) { return islem.adim(i, satirlar[i - 1].value(1)); });
    } catch (const std::exception& e) {
        sonuc = {};
        // Covers the identity check as well as the save. The exception becomes hata, so it is
        // reported below like an error the save returned itself.
        sonuc.hata = QStringLiteral("Öğrenciler kaydedilemedi: %1\nHiçbir öğrenci kaydedilmedi.")
                         .arg(QString::fromUtf8(e.what()));
    }
    // Placed after the try block so that the progress line disappears on success, cancel and
    // failure alike.
    m_aciklama->setVisible(false);
    // A cancelled run is reported first and on its own, whatever hata holds.
    if (sonuc.durduruldu) {
        ui::messageBox(QStringLiteral("Kayıt işlemi iptal edildi. Hiçbir veri kaydedilmedi."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("İşlem Durduruldu"));
        return;
    }
    if (!sonuc.hata.isEmpty()) {
        ui::messageBox(sonuc.hata, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    QString mesaj = QStringLiteral("%1 öğrenci kaydedildi.").arg(sonuc.kaydedilen);
    // A save can succeed and still leave rows out; these are listed under the count so the clerk
    // can correct them.
    if (!sonuc.atlananlar.isEmpty())
        mesaj += QStringLiteral("\n\nKaydedilmeyen satırlar:\n") +
                 sonuc.atlananlar.join(QLatin1Char('\n'));
    ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace nuvri
