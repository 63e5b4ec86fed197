// The lesson-hour window: the start and end times of the lesson periods, one grid row per
// period, kept in GorevSaatleri.txt.
#pragma once

#include <QDialog>

class QPushButton;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

class FRM_GOREVSAATI_GIRISI : public QDialog {
    Q_OBJECT
public:
    explicit FRM_GOREVSAATI_GIRISI(QWidget* parent = nullptr);

    grid::SpreadGrid* V1() const { return m_saatler; }
    // "&Kayıt": the grid into the file, then the settings reloaded. The window stays open.
    void Kaydet();
    // A row inserted at the active row (Insert key), the active row deleted (Delete key).
    void SatirEkle();
    void SatirSil();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void satirlariYukle();
    void enterBasildi(int satir, int kolon);

    grid::SpreadGrid* m_saatler = nullptr;
    QPushButton* m_kayit = nullptr;
    QPushButton* m_cikis = nullptr;
};

}  // namespace nuvri
