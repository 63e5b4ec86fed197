// The folder pickers "Çalışma Yolu": a drive list and a folder list; "&Tamam" leaves the
// open folder in yardimciSonuclar().gSecilenKlasor, which is empty when nothing was chosen.
// Frm_KlasorSec is centred over the main window, Frm_Klasor_Sec on the screen.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace nuvri {

class Frm_KlasorSec : public QDialog {
    Q_OBJECT
public:
    explicit Frm_KlasorSec(QWidget* parent = nullptr);

    QLabel* Label1() const { return m_etiket; }
    QComboBox* Drive1() const { return m_surucu; }
    QListWidget* Dir1() const { return m_klasorler; }
    QPushButton* Command1() const { return m_tamam; }

    // The drives the drive list offers (the mounted volumes unless set).
    void setSurucular(const QStringList& suruculer);
    // The folder the folder list has open; setting it also shows its drive.
    QString klasor() const { return m_klasor; }
    void setKlasor(const QString& klasor);

    // Loads the window (FormuYukle), places it and shows it modally.
    int exec() override;
    // What showing the window does first: remembers the drive shown and empties gSecilenKlasor.
    void FormuYukle();
    // The user chose another drive in the drive list.
    void SurucuDegisti(int index);
    // "&Tamam": the open folder becomes gSecilenKlasor, and the window closes.
    void Tamam();

protected:
    virtual void yerlestir();

private:
    void klasorleriGoster();
    void surucuGoster(const QString& surucu);
    QString surucuOf(const QString& klasor) const;

    QLabel* m_etiket = nullptr;
    QComboBox* m_surucu = nullptr;
    QListWidget* m_klasorler = nullptr;
    QPushButton* m_tamam = nullptr;
    QString m_klasor;
    QString m_sonSurucu;
};

class Frm_Klasor_Sec : public Frm_KlasorSec {
    Q_OBJECT
public:
    explicit Frm_Klasor_Sec(QWidget* parent = nullptr);

protected:
    void yerlestir() override;
};

}  // namespace nuvri
