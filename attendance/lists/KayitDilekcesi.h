// The petitions the student record window prints for the student on screen: made by name
// through the window registry with the record window as parent; exec() reads the record
// window's boxes, runs the layout and shows its preview modally over the record window.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace nuvri {

namespace report {
class ReportHandler;
}
struct KayitDilekceGirdileri;

class KayitDilekcesi : public QDialog {
    Q_OBJECT
public:
    using IsleyiciYapici =
        std::function<std::unique_ptr<report::ReportHandler>(const KayitDilekceGirdileri&)>;

    KayitDilekcesi(QString duzenAdi, QString disaAktarmaAdi, IsleyiciYapici yapici,
                   QWidget* kayitPenceresi);

    int exec() override;

private:
    QString m_duzenAdi;
    QString m_disaAktarmaAdi;
    IsleyiciYapici m_yapici;
};

}  // namespace nuvri
