// The progress bar drawn into a picture box during long loops, the long run the clerk may stop,
// and a few keyboard and list helpers of the windows.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QWidget;

namespace nuvri {

// The whole percentage of the fraction, rounded half up; a running loop never shows 0
// unless `sifirOlabilir` is set.
int IlerlemeYuzdesi(double oran, bool sifirOlabilir = false);
// The caption: "37%" in mode 0, "Kayıt Sayısı = <count>" in any other mode (the count is
// passed as the fraction).
QString IlerlemeMetni(double oran, bool sifirOlabilir = false, int mod = 0);

// Draws the bar and its caption into the label's picture and lets queued events run.
// Mode 0 is the bar; other modes show only the caption.
void IlerlemeGoster(QLabel* kutu, double oran, bool sifirOlabilir = false, int mod = 0);

// A long run the clerk may stop, as every long run of the program shows it: in the please-wait
// window of the dialogs seam (the caption, "1.234 / 10.000", what is worked on, "İptal"), or in
// a frame of the window's own where its form draws the progress (the bar drawn by IlerlemeGoster,
// the label naming what is worked on, the frame's "İptal" button). While a frame shows it, the
// windows open when it started hear nothing but that button and Escape (a question the run asks
// is heard); the please-wait window holds the rest of the program itself. adim() shows where the
// run stands and tells whether to go on; the end of the object ends the run, the frame reset (bar
// 0, label empty) and hidden. Tests script the clerk's "İptal" through the seam
// (ScriptedDialogs::queueRunStop).
class UzunIslem {
public:
    UzunIslem(const QString& baslik, int toplam);
    struct Cerceve {
        QWidget* cerceve = nullptr;
        QLabel* cubuk = nullptr;
        QLabel* durum = nullptr;
        QAbstractButton* iptal = nullptr;
    };
    // The frame is shown (its bar at 0) as the run starts. `baslik` names the run for the seam.
    // A window whose bar and button stand on it without a frame gives no `cerceve`.
    UzunIslem(const Cerceve& cerceve, int toplam, const QString& baslik = QString());
    ~UzunIslem();
    UzunIslem(const UzunIslem&) = delete;
    UzunIslem& operator=(const UzunIslem&) = delete;

    // `yapilan` of the total done (or begun), `metin` what is worked on now; false once the clerk
    // stopped the run.
    bool adim(int yapilan, const QString& metin = QString());
    bool durduruldu() const;
    int toplam() const { return m_toplam; }
    // Ends the run before the object goes, leaving the frame as it stands (a form whose frame
    // shows the finished run behind the preview that follows): the program hears everything
    // again.
    void bitir();

private:
    class GirdiSuzgeci;
    Cerceve m_cerceve;
    bool m_cercevede = false; // shown in the window's own frame, not the please-wait window
    QPointer<QWidget> m_cerceveNesnesi;
    QPointer<QLabel> m_cubuk;
    QPointer<QLabel> m_durum;
    QPointer<QAbstractButton> m_iptal;
    int m_toplam = 0;
    QElapsedTimer m_saat;
    qint64 m_sonCizim = -1000;
    bool m_bitti = false;
    bool m_durduruldu = false;
    std::unique_ptr<GirdiSuzgeci> m_suzgec;
};

// Thrown by a step of a long run when the clerk stopped it (UzunIslem::durduruldu), so that the
// transaction the step works in rolls back as it unwinds.
struct IslemDurduruldu : std::exception {
    const char* what() const noexcept override { return "İşlem durduruldu."; }
};

// The delivered program always runs as a built program.
inline bool DerlenmisMi()
{
    return true;
}

// Enter (Qt::Key_Return, Qt::Key_Enter, or the old code 13) moves the focus to the next
// control of the active window, after queued events ran. Other keys do nothing.
void EnterToTab(int tusKodu);

// Selects the box's whole text.
void TumunuSec(QLineEdit* kutu);

// Index of the first item from index 1 on whose first 50 characters, trimmed, equal those
// of the text; 0 when none. Item 0 is never compared, so 0 also stands for item 0.
int ListedeBul(const QStringList& ogeler, const QString& metin);
int ListedeBul(const QListWidget* liste, const QString& metin);

}  // namespace nuvri
