// What the three recipient windows (students, teachers, workplaces) share: the header and
// message boxes with their counter, the pool button, "SMS &Gönder" and "Çı&kış". A window adds
// its lists above the boxes and hands over its recipients when the user sends.
#pragma once

#include "messaging/sms/SmsListesi.h"
#include "messaging/sms/SmsMesajKutulari.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace nuvri {

// The pair of tick-all buttons of a list (picSelect / picDeselect): "Tümünü Seç" ticks every
// row, "Seçimi Kaldır" clears them; a click brings the other button to the front. With
// `isaretli` the list starts ticked, so "Seçimi Kaldır" is in front.
QWidget* SmsIsaretCifti(QWidget* ust, const QString& ad1, const QString& ad2, const std::function<void(bool)>& isaretle,
                        bool isaretli);

// The hourglass pointer while the object lives.
struct SmsBeklemeImleci {
    SmsBeklemeImleci();
    ~SmsBeklemeImleci();
    SmsBeklemeImleci(const SmsBeklemeImleci&) = delete;
    SmsBeklemeImleci& operator=(const SmsBeklemeImleci&) = delete;
};

class SmsAliciPenceresi : public QDialog {
    Q_OBJECT
public:
    QPlainTextEdit* Text1() const { return m_kutular.Text1; }
    QPlainTextEdit* Text2() const { return m_kutular.Text2; }
    QLabel* Label2() const { return m_kutular.Label2; }
    QPushButton* Command2() const { return m_kutular.Command2; }

    // "SMS &Gönder".
    void gonder();
    // "&Mesaj Havuzundan Seç".
    void havuzdanSec();

protected:
    SmsAliciPenceresi(QWidget* parent, const QString& ad, const QString& baslik);
    // Opens the databases and loads the settings, then builds the boxes; the window puts its
    // lists into `listeAlani` and fills them.
    QVBoxLayout* listeAlani() const { return m_listeAlani; }

    // The recipients of the ticked rows, each with its message (header, "-", message).
    virtual QList<SmsAlicisi> alicilar(const QString& baslik, const QString& mesaj) = 0;

    void done(int sonuc) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    SmsMesajKutulari m_kutular;
    QVBoxLayout* m_listeAlani = nullptr;
};

} // namespace nuvri
