// The insurance-row rebuild window.
#include "insurance/monthtools/bilgi_duzenle.h"

#include "core/lib/FileHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/monthtools/SgkSatirYenileme.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Puts a small dialog in front of SgkSatirlariniMotorlaYenile and turns its result into a status
// line and message boxes. The constructor opens the databases, Command1_Click runs the rebuild on
// them, and reject closes them, so they stay open between runs. The rebuild itself asks for the
// write right and the user's Yes; this class only passes the right on and reads the returned
// SgkYenilemeSonucu.
bilgi_duzenle::bilgi_duzenle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bilgi_duzenle"));
    setWindowTitle(QCoreApplication::applicationName());

    auto* baslik = new QLabel(QStringLiteral("BİLGİ DÜZENLE (3.9.0 Versiyonu Düzenlemesi)"), this);
    baslik->setObjectName(QStringLiteral("Label1"));
    auto* not_ = new QLabel(QStringLiteral("3.9.0 VERSİYONUNDAN DAHA ESKİ VERSİYONLARIN YENİ VERSİYONA "
                                           "GEÇİŞTİĞİNDE SIKINTI ÇIKARSA KULLANINIZ."), this);
    not_->setObjectName(QStringLiteral("Label3"));
    not_->setWordWrap(true);
    m_durum = new QLabel(this);
    m_durum->setObjectName(QStringLiteral("Label2"));
    m_durum->setAutoFillBackground(true);
    m_durum->setWordWrap(true);
    auto* duzenle = new QPushButton(QStringLiteral("BİLGİLERİ DÜZENLE"), this);
    duzenle->setObjectName(QStringLiteral("Command1"));
    auto* cikis = new QPushButton(QStringLiteral("ÇIKIŞ"), this);
    cikis->setObjectName(QStringLiteral("Command2"));
    // Push buttons in a QDialog are auto-default, so Enter could press one. With this off, Enter
    // does not start the rebuild.
    for (QPushButton* d : {duzenle, cikis})
        d->setAutoDefault(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(duzenle);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(not_);
    duzen->addWidget(m_durum);
    duzen->addLayout(dugmeler);
    resize(560, 240);

    connect(duzenle, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cikis, &QPushButton::clicked, this, &bilgi_duzenle::reject);

    FormuOrtala(this);
    VeritabaniAc();
}

void bilgi_duzenle::Command1_Click()
{
    // The status line is painted before the long work, which does not yield.
    const auto durum = [this](const QString& metin, const QColor& yazi, const QColor& zemin) {
        // The label fills its own background, so the Window role gives the bar its colour and
        // WindowText the writing on it.
        QPalette p = m_durum->palette();
        p.setColor(QPalette::WindowText, yazi);
        p.setColor(QPalette::Window, zemin);
        m_durum->setPalette(p);
        m_durum->setText(metin);
        // repaint() draws at once, whereas the update that setText schedules would wait for the
        // event loop.
        m_durum->repaint();
    };
    const SgkYenilemeSonucu s = SgkSatirlariniMotorlaYenile(oturum().gYazmaHakki, [&durum] {
        durum(QStringLiteral("Bilgiler Düzenleniyor.Lütfen Bekleyiniz..."), Qt::white, Qt::black);
    });
    // After a refusal or a No the callback has not run either, so the status line still shows its
    // earlier text.
    if (!s.yapildi)
        return;
    // Each month has its own transaction. Stopped in the third of five months, the first two keep
    // what they committed, the third is not committed and the last two are not begun.
    if (!s.durdurulanAy.isEmpty()) {
        durum(QStringLiteral("İşlem durduruldu."), Qt::white, Qt::red);
        ui::messageBox(
            QStringLiteral("İşlem durduruldu. %1 ve sonraki ayların SGK kayıtları değiştirilmedi; "
                           "önceki aylarınki yeniden hesaplandı.")
                .arg(s.durdurulanAy),
            ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Uyarı"));
        return;
    }
    if (s.hatalar.isEmpty()) {
        durum(QStringLiteral("Bilgiler Düzenlendi."), Qt::black, QColor(255, 255, 0));
        return;
    }
    // An entry can stand for one student-month or a whole month. Student-months without an entry
    // that were committed stay stored, so the run is not undone as a whole.
    durum(QStringLiteral("Bilgiler düzenlenirken hata oluştu."), Qt::white, Qt::red);
    ui::messageBox(QStringLiteral("Aşağıdaki öğrencilerin belirtilen aylarının SGK kayıtları yeniden "
                                  "hesaplanamadı; bu ayların kayıtları değiştirilmedi:\n\n")
                       + s.hatalar.join(u'\n'),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
}

// Every way out (the button, Esc, the title bar) closes the databases the window opened.
void bilgi_duzenle::reject()
{
    // The base call ends exec() and emits rejected(), so the databases are closed before a caller
    // goes on.
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
