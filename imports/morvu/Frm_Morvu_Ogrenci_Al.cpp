/*
 * Lists the students of a Morvu source in a grid with tick marks and transfers the ticked ones to
 * the Nuvri student database, with their photographs if the clerk wants them. CmdGoster_Click
 * fills the grid, and CmdKaydet_Click collects the ticked rows and opens the source a second time
 * to transfer them. No copy of the listing is kept beside the grid: the student number in column 2
 * is all that links the two steps. The transfer is treated as one unit, so a stop is reported as
 * no student transferred.
 */
#include "imports/morvu/Frm_Morvu_Ogrenci_Al.h"

#include "core/lib/ProgressHelpers.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "imports/morvu/MorvuOgrenciAktarimi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Must equal the number of headings in the constructor and of texts per row in CmdGoster_Click: a
// larger value would make metinler.at() read past the end of its list.
constexpr int kSutunSayisi = 9;
const QColor kMavi(0, 0, 255);

} // namespace

Frm_Morvu_Ogrenci_Al::Frm_Morvu_Ogrenci_Al(QWidget* parent)
    : MorvuPenceresi(parent, QStringLiteral("Frm_Morvu_Ogrenci_Al"),
                     QStringLiteral("KEMRU MORVU Programından Öğrenci Bilgileri Alma"),
                     QStringLiteral(" KEMRU MORVU YOLU"),
                     QStringLiteral("Öğrencileri Morvudan Getir"),
                     QStringLiteral("Öğrencileri Nuvri'e Aktar"))
{

    m_yeni = new QCheckBox(QStringLiteral("Sadece Yeni Öğrenciler Aktarılsın"), this);
    m_yeni->setObjectName(QStringLiteral("CHK_YENI_OGRENCI_AKTAR"));
    m_resim = new QCheckBox(QStringLiteral("Öğrenci Resimleri Aktarılsın"), this);
    m_resim->setObjectName(QStringLiteral("CHK_RESIM_AKTAR"));

    // CmdKaydet_Click reads the tick from column 1 and the student number from column 2 by
    // position, so these two must keep their places.
    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCILER"),
        {QStringLiteral("Seç"), QStringLiteral("Öğrenci No"), QStringLiteral("T.C. Kimlik No"),
         QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("C"),
         QStringLiteral("Doğum Tarihi"), QStringLiteral("Sınıfı"), QStringLiteral("Alanı/Dalı")},
        {4, 10, 13, 14, 14, 3, 11, 8, 34}, true);
    // Sorted as text, number 10 would come before number 9.
    m_ogrenciler->setColumnSortsAsNumber(2, true);
    // Tick all / untick all: two pictures in one place, a click shows the other one.
    m_secimler = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect"),
                                      QStringLiteral("picDeselect"), this);
    // With a fixed size the buttons in the same row keep their places when one picture gives way
    // to the other.
    m_secimler->setFixedSize(m_secimler->sizeHint());
    // In the Tab order the pictures come before the grid.
    setTabOrder(m_secimler->kaldirResmi(), m_ogrenciler->table());

    auto* yardim = new QLabel(
        QStringLiteral(
            "Önce KEMRU MORVU programının yolunu seçiniz, sonra okulu seçip "
            "\"Öğrencileri Morvudan Getir\" düğmesine basınız. İşaretlediğiniz öğrencileri "
            "\"Öğrencileri Nuvri'e Aktar\" düğmesi ile aktarabilirsiniz. Daha önce aktarılmış "
            "öğrenciler mavi renkte gösterilir."),
        this);
    yardim->setObjectName(QStringLiteral("LBL_YARDIM"));
    yardim->setWordWrap(true);

    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(m_yeni);
    secenekler->addWidget(m_resim);
    secenekler->addStretch();

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_secimler);
    dugmeler->addStretch();
    dugmeler->addWidget(CmdGoster());
    dugmeler->addWidget(CmdKaydet());
    dugmeler->addWidget(CmdCikis());

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(secimAlani());
    duzen->addLayout(secenekler);
    duzen->addWidget(yardim);
    duzen->addLayout(dugmeler);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addWidget(LBL_ACIKLAMA());
    resize(1000, 640);

    connect(CmdGoster(), &QPushButton::clicked, this, &Frm_Morvu_Ogrenci_Al::CmdGoster_Click);
    connect(CmdKaydet(), &QPushButton::clicked, this, &Frm_Morvu_Ogrenci_Al::CmdKaydet_Click);
    setTabOrder(wbitis_sinif(), m_yeni);
    setTabOrder(m_yeni, m_resim);
    setTabOrder(m_resim, CmdGoster());
    setTabOrder(CmdGoster(), CmdKaydet());
    setTabOrder(CmdKaydet(), CmdCikis());

    FormuEkranaOrtala(this);
    TxtPath_Change(morvu::MorvuYoluOku());
}

QToolButton* Frm_Morvu_Ogrenci_Al::picSelect() const
{
    return m_secimler->secResmi();
}

QToolButton* Frm_Morvu_Ogrenci_Al::picDeselect() const
{
    return m_secimler->kaldirResmi();
}

void Frm_Morvu_Ogrenci_Al::picSelect_Click()
{
    // Clicks the real button, so whatever is connected to it runs as after a mouse click. In Qt,
    // click() does nothing on a disabled button.
    m_secimler->secResmi()->click();
}

void Frm_Morvu_Ogrenci_Al::picDeselect_Click()
{
    m_secimler->kaldirResmi()->click();
}

void Frm_Morvu_Ogrenci_Al::CmdGoster_Click()
{
    // Emptied before anything can fail: after an early return, a stop or an error no rows of an
    // earlier listing are left to be ticked and transferred.
    m_ogrenciler->setMaxRows(0);
    morvu::MorvuAlanCozucu* c = cozucu();
    const QString dosya = kaynakDosyasi();
    // Both are needed: c is dereferenced when the source is opened, and an empty name means there
    // is no file to read.
    if (!c || dosya.isEmpty())
        return;
    VeritabanlariniHazirla();
    std::vector<morvu::MorvuOgrenciSatiri> satirlar;
    try {
        ui::BusyCursor kum;
        durum(QStringLiteral("Öğrenciler Morvu Programından Getiriliyor. Lütfen Bekleyin..."));
        morvu::MorvuKaynagi kaynak(dosya, *c);
        // The numbers are read from the student database at each listing, so the result goes by
        // what is stored there now, including the last transfer.
        satirlar = morvu::MorvuOgrencileriniListele(
            kaynak, suzgec(), morvu::YilinNumaralari(ogrenciDb()), m_yeni->isChecked(),
            ilerlemeDurumu(
                QStringLiteral("Öğrenciler Morvu Programından Alınıyor. Lütfen Bekleyin..."),
                QStringLiteral("\n\n")));
    } catch (const IslemDurduruldu&) {
        // A stop only sets the status text back, without a message; the grid stays empty.
        durum(QStringLiteral("Aktarım İşlemi"));
        return;
    } catch (const jet::JetHatasi& h) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(0, h.mesaj(), QStringLiteral("OGRENCI_GOSTER"), true);
        return;
    } catch (const db::Error& e) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("OGRENCI_GOSTER"), true);
        return;
    }
    m_ogrenciler->setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const morvu::MorvuOgrenciSatiri& s = satirlar[size_t(r - 1)];
        // The order is that of the headings. The leading "0" is an empty tick, as CmdKaydet_Click
        // looks for "1", so a new listing starts with no student chosen.
        const QStringList metinler{
            QStringLiteral("0"), s.numara,      s.tcKimlikNo, s.adi,     s.soyadi,
            s.cinsiyet,          s.dogumTarihi, s.sinif,      s.alanDali};
        for (int c = 1; c <= kSutunSayisi; ++c) {
            m_ogrenciler->setText(r, c, metinler.at(c - 1));
            // The colour only informs: a blue row gets the same empty tick as the others, and the
            // transfer looks at the tick, not the colour.
            if (s.mevcut)
                m_ogrenciler->setCellForeColor(r, c, kMavi);
        }
    }
    // All ticks have just been set to "0", so the pair of pictures is matched to that state
    // instead of the one left from an earlier listing.
    m_secimler->eslestir(QStringLiteral("0"));
    durum(QStringLiteral("Öğrencileri Morvu Programından Getirme İşlemi Tamamlandı...\n\n"
                         "Kontrollerinizi Yaptıktan Sonra Nuvri Programına Aktarabilirsiniz..."));
}

void Frm_Morvu_Ogrenci_Al::CmdKaydet_Click()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // Only Yes goes on; No and Cancel both end here. With no rows in the grid nothing is
    // transferred after a Yes either.
    if (ui::messageBox(QStringLiteral("Ekrandaki Öğrenciler Nuvri Programına Aktarılacaktır.\n\n"
                                      "Devam Etmek İstiyormusunuz?"),
                       ui::Buttons::YesNoCancel, ui::Icon::Question,
                       QStringLiteral("DİKKAT")) != ui::Answer::Yes ||
        m_ogrenciler->maxRows() == 0)
        return;
    morvu::MorvuAlanCozucu* c = cozucu();
    const QString dosya = kaynakDosyasi();
    if (!c || dosya.isEmpty())
        return;
    QStringList isaretli;
    // A row counts as ticked only if column 1 holds exactly "1" once trimmed. The numbers are
    // collected in grid order, and the list stays empty when nothing is ticked.
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        if (m_ogrenciler->text(r, 1).trimmed() == QLatin1String("1"))
            isaretli << m_ogrenciler->text(r, 2);
    VeritabanlariniHazirla();
    morvu::MorvuAktarimSonucu sonuc;
    try {
        ui::BusyCursor kum;
        durum(QStringLiteral("Öğrenciler Nuvri Programına Aktarılıyor. Lütfen Bekleyin..."));
        morvu::MorvuKaynagi kaynak(dosya, *c);
        // The values are matched to the members by position. Several of them are texts, and two of
        // those swapped by mistake would still compile.
        morvu::MorvuFotografAyari fotograf{m_resim->isChecked(), TxtPath()->text().trimmed(),
                                           okulKodu(), oturum().gDersYili,
                                           oturum().gOgrenciResimYolu};
        sonuc = morvu::MorvuOgrencileriniAktar(
            ogrenciDb(), kaynak, isaretli, fotograf,
            ilerlemeDurumu(
                QStringLiteral("Öğrenciler Nuvri Programına Aktarılıyor. Lütfen Bekleyin..."),
                QStringLiteral("\n\n")));
    } catch (const IslemDurduruldu&) {
        durum(QStringLiteral("Aktarım İşlemi"));
        // The message relies on MorvuOgrencileriniAktar keeping nothing when the stop is thrown
        // through it, and so does the text added for db::Error below. A transfer that saved
        // student by student would need a count here, as the attendance window gives.
        ui::messageBox(QStringLiteral("İşlem durduruldu. Hiçbir öğrenci aktarılmadı."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    } catch (const jet::JetHatasi& h) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(0, h.mesaj(), QStringLiteral("OGRENCI_KAYDET"), true);
        return;
    } catch (const db::Error& e) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(e.primaryCode(),
                        e.message() + QStringLiteral("\nHiçbir öğrenci aktarılmadı."),
                        QStringLiteral("OGRENCI_KAYDET"), true);
        return;
    }
    QString metin = QStringLiteral("Öğrencilerin Nuvri Programına Aktarma İşlemi Tamamlandı...");
    // Pictures that could not be copied come back in the result and not as an exception, so they
    // do not undo the transfer; the status text only lists them, separated by commas.
    if (!sonuc.fotografHatalari.isEmpty())
        metin += QStringLiteral("\nKopyalanamayan resimler: ") +
                 sonuc.fotografHatalari.join(QStringLiteral(", "));
    // The grid is not listed again, so its ticks and colours stay as they were before the transfer
    // until the next CmdGoster_Click.
    durum(metin);
}

} // namespace nuvri
