/*
 * Lets the clerk choose another program's folder and one of its schools, runs the whole-year
 * import and shows what came of it. A folder, typed or picked, refills the school list, and the
 * first three characters of the chosen entry tell the import which school to take. While it runs,
 * the import reports students through a callback that feeds the progress display and can stop the
 * run by throwing. The result is then sorted out in a fixed order: stopped, refused, failed,
 * finished. Only a finished run fills the two grids, and the printout works from the grid of
 * renumbered students.
 */
#include "imports/digerprogram/Frm_Diger_Program_Al.h"

#include "core/lib/ProgressHelpers.h"

#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "eokul/aktarim/AR_CiftOlanNumaralar.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/jet/JetKaynagi.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvri {

Frm_Diger_Program_Al::Frm_Diger_Program_Al(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Diger_Program_Al"));
    setWindowTitle(QStringLiteral("DİĞER PROGRAMDAN KEMRU'YA BİLGİ AKTARIMI"));
    setModal(true);
    // Opens the databases only when the student database is not open yet, so the window can also
    // be built before anything else has opened them.
    if (!acikVeritabanlari().gOgrenciDb)
        VeritabaniAc();

    m_yol = new QLineEdit(this);
    m_yol->setObjectName(QStringLiteral("TxtPath"));
    m_yolSec = new QPushButton(QStringLiteral("SEÇ"), this);
    m_yolSec->setObjectName(QStringLiteral("CMD_YOL_SEC"));
    // Push buttons in a QDialog are auto-default and become the default button while they have the
    // focus. Switched off here, so Enter stays with "Aktar".
    m_yolSec->setAutoDefault(false);
    m_okul = new QComboBox(this);
    m_okul->setObjectName(QStringLiteral("CmbOkul"));
    m_okul->setMinimumContentsLength(40);
    // The box is sized for 40 characters whatever it holds, so long school names read later do not
    // widen the window.
    m_okul->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_kaydet = new QPushButton(QStringLiteral("Aktar"), this);
    m_kaydet->setObjectName(QStringLiteral("CmdKaydet"));
    // As the default button it also answers Enter in the path field, after editingFinished has
    // listed the schools. The question in CmdKaydet_Click still stands before any write.
    m_kaydet->setDefault(true);
    m_cikis = new QPushButton(QStringLiteral("Çıkış"), this);
    m_cikis->setObjectName(QStringLiteral("CmdCikis"));
    m_aktarilan = new QLineEdit(this);
    m_aktarilan->setObjectName(QStringLiteral("TXT_AKTARILAN"));
    m_aktarilan->setReadOnly(true);
    m_aktarilan->setFocusPolicy(Qt::NoFocus);

    // The identity number has two columns, one beside the old student number and one beside the
    // new. sonucuGoster fills the columns by position, so a change of order here must be made
    // there too.
    m_ogrenciler = SutunluListeIzgarasi(this, QStringLiteral("SPR_OGRENCI"),
                                        {QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Öğrenci No"),
                                         QStringLiteral("T.C. Kimlik No"), QStringLiteral("Yeni Öğrenci No"),
                                         QStringLiteral("T.C. Kimlik No")},
                                        {14, 14, 12, 13, 14, 13});
    m_yazdir = new QPushButton(QStringLiteral("Yazdır"), this);
    m_yazdir->setObjectName(QStringLiteral("CMD_YAZDIR"));
    m_yazdir->setAutoDefault(false);
    m_atlananBaslik = new QLabel(QStringLiteral("Aktarılamayan Bilgiler"), this);
    m_atlananlar = SutunluListeIzgarasi(this, QStringLiteral("SPR_ATLANAN"),
                                        {QStringLiteral("Tablo"), QStringLiteral("Kayıt"), QStringLiteral("Neden")},
                                        {16, 24, 72});

    auto* secim = new QGridLayout;
    auto* yolEtiketi = new QLabel(QStringLiteral("Diğer Program Yolu"), this);
    yolEtiketi->setObjectName(QStringLiteral("Label3"));
    yolEtiketi->setBuddy(m_yol);
    auto* okulEtiketi = new QLabel(QStringLiteral("Okul Seçimi"), this);
    okulEtiketi->setObjectName(QStringLiteral("Label4"));
    okulEtiketi->setBuddy(m_okul);
    auto* aktarilanEtiketi = new QLabel(QStringLiteral(" Aktarılan Öğrenci"), this);
    aktarilanEtiketi->setObjectName(QStringLiteral("Label10"));
    secim->addWidget(yolEtiketi, 0, 0);
    secim->addWidget(m_yol, 0, 1);
    secim->addWidget(m_yolSec, 0, 2);
    secim->addWidget(okulEtiketi, 1, 0);
    secim->addWidget(m_okul, 1, 1, 1, 2);
    secim->addWidget(aktarilanEtiketi, 2, 0);
    secim->addWidget(m_aktarilan, 2, 1, 1, 2);
    secim->setColumnStretch(1, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(m_kaydet);
    dugmeler->addWidget(m_yazdir);
    dugmeler->addWidget(m_cikis);

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(secim);
    ana->addWidget(m_ogrenciler, 3);
    ana->addWidget(m_atlananBaslik);
    ana->addWidget(m_atlananlar, 2);
    ana->addStretch(1); // keeps the boxes at the top while the lists are hidden
    // The stretch added above must stay the last item but one: sonucuGoster finds it as count() -
    // 2, which is index 4 of the six items.
    ana->addLayout(dugmeler);

    // Hidden before the resize below, because a layout leaves hidden widgets out of its size hint.
    // The starting height then covers only the choices and the buttons.
    m_ogrenciler->hide();
    m_yazdir->hide();
    m_atlananBaslik->hide();
    m_atlananlar->hide();
    // Small until there is a list to show.
    resize(860, sizeHint().height());

    setTabOrder(m_yol, m_yolSec);
    setTabOrder(m_yolSec, m_okul);
    setTabOrder(m_okul, m_kaydet);
    setTabOrder(m_kaydet, m_yazdir);
    setTabOrder(m_yazdir, m_cikis);

    // Emitted on Enter or when the field loses the focus, but not by setText, which is why
    // TxtPath_Change lists the schools itself.
    connect(m_yol, &QLineEdit::editingFinished, this, [this] { OkullariListele(); });
    connect(m_yolSec, &QPushButton::clicked, this, &Frm_Diger_Program_Al::CMD_YOL_SEC_Click);
    connect(m_kaydet, &QPushButton::clicked, this, &Frm_Diger_Program_Al::CmdKaydet_Click);
    connect(m_yazdir, &QPushButton::clicked, this, &Frm_Diger_Program_Al::CMD_YAZDIR_Click);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::accept);
}

void Frm_Diger_Program_Al::TxtPath_Change(const QString& klasor)
{
    m_yol->setText(klasor);
    OkullariListele();
}

void Frm_Diger_Program_Al::CMD_YOL_SEC_Click()
{
    // An empty answer means that no folder was chosen: the old path and its school list stay as
    // they are.
    const QString klasor = ui::dialogs().folder(QStringLiteral("Diğer Program Yolu"), m_yol->text());
    if (!klasor.isEmpty())
        TxtPath_Change(klasor);
}

void Frm_Diger_Program_Al::OkullariListele()
{
    // Cleared before anything can fail, so an empty path or a failed read leaves no school of the
    // earlier folder to import from.
    m_okul->clear();
    const QString klasor = m_yol->text().trimmed();
    if (klasor.isEmpty())
        return;
    try {
        for (const digerprogram::DigerOkul& o : digerprogram::DigerProgramOkullari(klasor, oturum().gDersYili))
            m_okul->addItem(o.metin());
    } catch (const jet::JetHatasi& h) {
        ui::messageBox(h.mesaj(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    } catch (const db::Error& e) {
        ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    // Qt selects index 0 when the first item is added to an empty box. This moves the choice to
    // the last school, index 2 of three.
    if (m_okul->count() > 0)
        m_okul->setCurrentIndex(m_okul->count() - 1);
}

void Frm_Diger_Program_Al::CmdKaydet_Click()
{
    const QString okul = m_okul->currentText();
    // The school is passed on as okul.left(3), so a text shorter than three characters, such as
    // that of an empty list, cannot name one and the click does nothing.
    if (okul.size() < 3)
        return;
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(digerprogram::AktarimSorusu(okul, oturum().gDersYili), ui::Buttons::YesNo,
                       ui::Icon::Question, QStringLiteral("DİKKAT"), 2) != ui::Answer::Yes)
        return;
    // The lists of an earlier run go before the new one starts. A stop, a refusal or an error
    // returns without filling the grids, which then stay empty and hidden.
    m_ogrenciler->hide();
    m_yazdir->hide();
    m_atlananBaslik->hide();
    m_atlananlar->hide();
    m_ogrenciler->setMaxRows(0);
    m_atlananlar->setMaxRows(0);
    m_aktarilan->clear();

    digerprogram::AktarimSonucu sonuc;
    {
        // The cursor and the progress object are both destroyed at the end of this block, so
        // neither is alive when the message box with the outcome opens.
        ui::BusyCursor kum;
        // The students written so far are counted; the clerk's "İptal" rolls the whole run back.
        UzunIslem islem(QStringLiteral("Öğrenciler aktarılıyor..."), 0);
        int sira = 0;
        sonuc = digerprogram::DigerProgramdanAktar(m_yol->text().trimmed(), okul.left(3),
                                                   [&](const QString& ogrenci) {
                                                       m_aktarilan->setText(ogrenci);
                                                       // repaint() draws at once. The paint that setText
                                                       // asks for would wait until events are handled
                                                       // again, and this slot is still busy with the
                                                       // import.
                                                       m_aktarilan->repaint();
                                                       // The count passed on starts at 1. When adim returns
                                                       // false, the exception leaves through the import; it
                                                       // is not caught in this method, which learns of the
                                                       // stop from sonuc.durduruldu.
                                                       if (!islem.adim(++sira, ogrenci))
                                                           throw IslemDurduruldu();
                                                   });
    }
    if (sonuc.durduruldu) {
        m_aktarilan->clear();
        ui::messageBox(
            QStringLiteral("Aktarım durduruldu; bu ders yılının bilgileri olduğu gibi bırakıldı."),
            ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    sonucuGoster(sonuc);
}

// Expects a result that was not stopped, as the caller deals with that case. A refusal or an error
// shows its text and returns with the grids still empty; if both texts were set, the refusal would
// win.
void Frm_Diger_Program_Al::sonucuGoster(const digerprogram::AktarimSonucu& sonuc)
{
    if (!sonuc.red.isEmpty()) {
        ui::messageBox(sonuc.red, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    if (!sonuc.hata.isEmpty()) {
        // The field still holds the last student reported, which would read as a student taken
        // over.
        m_aktarilan->clear();
        ui::messageBox(sonuc.hata, ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    m_ogrenciler->setMaxRows(int(sonuc.yeniNumaralar.size()));
    int r = 0;
    for (const digerprogram::YeniNumara& y : sonuc.yeniNumaralar) {
        ++r;
        // Grid columns count from 1 and this list from 0: column 3, the old number, is at(2), and
        // column 5, the new number, is at(4).
        const QStringList metinler{y.adi, y.soyadi, y.eskiNo, y.tcKimlikNo, y.yeniNo, y.tcKimlikNo};
        for (int c = 1; c <= 6; ++c)
            m_ogrenciler->setText(r, c, metinler.at(c - 1));
    }
    m_atlananlar->setMaxRows(int(sonuc.atlananlar.size()));
    r = 0;
    for (const digerprogram::AtlananKayit& a : sonuc.atlananlar) {
        ++r;
        m_atlananlar->setText(r, 1, a.tablo);
        m_atlananlar->setText(r, 2, a.anahtar);
        m_atlananlar->setText(r, 3, a.neden);
    }
    // Each list is shown only if it has rows, so a run may show one without the other. The print
    // button goes with the renumbered students.
    m_ogrenciler->setVisible(!sonuc.yeniNumaralar.empty());
    m_yazdir->setVisible(!sonuc.yeniNumaralar.empty());
    m_atlananBaslik->setVisible(!sonuc.atlananlar.empty());
    m_atlananlar->setVisible(!sonuc.atlananlar.empty());
    // isVisibleTo(this) asks about the grid's own state, so it also holds while the window itself
    // is not shown. The window only ever grows here: a height of 400 becomes 560, while 700 stays
    // 700.
    if (m_ogrenciler->isVisibleTo(this) || m_atlananlar->isVisibleTo(this))
        resize(width(), std::max(height(), 560));
    // The stretch takes up the free space only while both lists are empty. At 0 it leaves the
    // height to the grids, which share it 3 to 2 as set in the constructor.
    if (auto* ana = qobject_cast<QVBoxLayout*>(layout()))
        ana->setStretch(ana->count() - 2, sonuc.yeniNumaralar.empty() && sonuc.atlananlar.empty() ? 1 : 0);

    QString metin = QStringLiteral("Aktarım İşlemi Tamamlanmıştır.");
    if (!sonuc.atlananlar.empty())
        metin += QStringLiteral("\n\nAktarılamayan %1 bilgi pencerenin altında listelenmiştir.")
                     .arg(sonuc.atlananlar.size());
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Bilgi"));
}

// Read back from the grid rather than from the import's result, so it needs no copy of that
// result. An empty grid gives an empty list.
QList<QStringList> Frm_Diger_Program_Al::yeniNumaraSatirlari() const
{
    QList<QStringList> satirlar;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= 6; ++c)
            s << m_ogrenciler->text(r, c);
        satirlar << s;
    }
    return satirlar;
}

void Frm_Diger_Program_Al::CMD_YAZDIR_Click()
{
    // The duplicate-number window's list, over this window's grid of the same six columns.
    AR_CiftOlanNumaralar isleyici;
    isleyici.TARAMA_TURU = 0;
    AltiSutunluListeyiOnizle(isleyici, AR_CiftOlanNumaralar::raporAdi(), this);
}

} // namespace nuvri
