#pragma once

#include "dockrail/bar/BarButtons.h"
#include "dockrail/bar/BarLauncher.h"
#include "dockrail/forms/frmMenu.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QSystemTrayIcon;

namespace platform {
class ProgramStarter;
class Prompter;
class SettingsStore;
} // namespace platform

namespace dockrail::forms {

class PictureButton;

struct BarServices {
    platform::SettingsStore &settings;
    platform::Prompter &prompter;
    platform::ProgramStarter &starter;
    QString installFolder; // the folder of the running program
};

// The launcher bar: a borderless, rounded window dragged by its face, with five picture
// buttons, the "&File" popup menu and, where the desktop has a tray, a tray icon.
class frmDockrail final : public QWidget {
    Q_OBJECT
public:
    static constexpr char Caption[] = "Dockrail";
    static constexpr char TrayTip[] = "Tarselink Bar";
    static constexpr char SkinFilter[] = "All Files (*);;BMP Files (*.bmp)";

    explicit frmDockrail(BarServices services, QWidget *parent = nullptr);
    ~frmDockrail() override;

    // Reads the settings: position, paint folder and skin; shapes the window and adds the
    // tray icon.
    void Form_Load();

    // Applies the skin whose face picture is `path`; false, changing nothing, when that
    // picture cannot be read.
    bool SkinSetup(const QString &path);
    void SetOnTop(bool onTop);
    void ExitFromMenu();

    PictureButton &picture(bar::ButtonId id) const;
    frmMenu &menu() { return m_menu; }
    const QPixmap &facePicture() const { return m_face; }
    QSystemTrayIcon *trayIcon() const { return m_tray.get(); }
    const bar::BarLauncher &launcher() const { return *m_launcher; }
    const QString &skinPath() const { return m_skinPath; }

signals:
    // The bar has saved its settings and closed: the program ends.
    void unloaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void dragform(QMouseEvent *event);
    void addTrayIcon();
    void changeSkin();
    void comeForward();
    void Form_Unload();

    BarServices m_services;
    std::optional<bar::BarLauncher> m_launcher;
    frmMenu m_menu;
    QPixmap m_face;
    std::array<PictureButton *, bar::Buttons.size()> m_pictures{};
    std::unique_ptr<QSystemTrayIcon> m_tray;
    QString m_skinPath;
    bool m_skinChanged = false;
    bool m_unloaded = false;
    // Where the face was grabbed, while the bar is moved by hand.
    std::optional<QPoint> m_grab;
};

} // namespace dockrail::forms
