#include "dockrail/forms/frmDockrail.h"

#include "dockrail/bar/BarSettings.h"
#include "dockrail/bar/SkinFiles.h"
#include "dockrail/forms/BarArtwork.h"
#include "dockrail/forms/PictureButton.h"

#include "platform/Prompter.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>
#include <QWindow>

namespace dockrail::forms {

namespace {

// A skin picture the user chose, or one beside it; nothing for anything that is no regular
// file or is larger than any skin.
QPixmap readPicture(const QString &path)
{
    QBuffer file;
    try {
        file.setData(platform::RegularFile::read(path));
    } catch (const platform::RunTimeError &) {
        return {};
    }
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    return QPixmap::fromImage(reader.read());
}

} // namespace

frmDockrail::frmDockrail(BarServices services, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_services(std::move(services)),
      m_launcher(std::in_place, m_services.starter, m_services.prompter, m_services.installFolder, QString()),
      m_face(BarArtwork::face())
{
    setWindowTitle(QLatin1String(Caption));
    setWindowIcon(BarArtwork::barIcon());
    setFixedSize(bar::barSize());
    for (std::size_t index = 0; index < bar::Buttons.size(); ++index) {
        const bar::BarButton &button = bar::Buttons[index];
        auto *picture = new PictureButton(button, this);
        picture->setPixmap(BarArtwork::button(button.id));
        connect(picture, &PictureButton::clicked, this, [this](bar::ButtonId id) { m_launcher->start(id); });
        m_pictures[index] = picture;
    }
    connect(&m_menu.mnuTopAlways(), &QAction::toggled, this, &frmDockrail::SetOnTop);
    connect(&m_menu.mnuChangeSkin(), &QAction::triggered, this, &frmDockrail::changeSkin);
    connect(&m_menu.mnuExit(), &QAction::triggered, this, &frmDockrail::ExitFromMenu);
}

frmDockrail::~frmDockrail() = default;

PictureButton &frmDockrail::picture(bar::ButtonId id) const
{
    return *m_pictures[static_cast<std::size_t>(id)];
}

void frmDockrail::Form_Load()
{
    addTrayIcon();

    const bar::BarSettings settings = bar::BarSettings::read(m_services.settings);
    if (settings.leftTwips || settings.topTwips)
        move(settings.leftTwips ? bar::toPixels(*settings.leftTwips) : x(),
             settings.topTwips ? bar::toPixels(*settings.topTwips) : y());
    m_launcher.emplace(m_services.starter, m_services.prompter, m_services.installFolder, settings.paintFolder);
    if (!settings.skinPath.isEmpty())
        SkinSetup(settings.skinPath);
    m_skinChanged = false;

    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), bar::CornerPixels / 2.0, bar::CornerPixels / 2.0);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void frmDockrail::addTrayIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_tray = std::make_unique<QSystemTrayIcon>(BarArtwork::barIcon());
    m_tray->setToolTip(QLatin1String(TrayTip));
    connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
            comeForward();
        } else if (reason == QSystemTrayIcon::Context) {
            activateWindow();
            m_menu.mnuFile().popup(QCursor::pos());
        }
    });
    m_tray->show();
}

void frmDockrail::comeForward()
{
    show();
    raise();
    activateWindow();
}

bool frmDockrail::SkinSetup(const QString &path)
{
    const QPixmap face = readPicture(path);
    if (face.isNull())
        return false;
    m_skinPath = path;
    m_face = face;
    const bar::SkinFiles skin = bar::SkinFiles::find(path);
    for (std::size_t index = 0; index < bar::Buttons.size(); ++index) {
        if (skin.buttons[index].isEmpty())
            continue;
        const QPixmap picture = readPicture(skin.buttons[index]);
        if (!picture.isNull())
            m_pictures[index]->setPixmap(picture);
    }
    m_skinChanged = true;
    update();
    return true;
}

void frmDockrail::changeSkin()
{
    const QString folder = m_skinPath.isEmpty() ? QString() : QFileInfo(m_skinPath).absolutePath();
    const QString chosen = m_services.prompter.openFileName(QStringLiteral("Change Skin"), folder,
                                                            QLatin1String(SkinFilter),
                                                            platform::Prompter::MissingFile::Refused);
    if (!chosen.isEmpty())
        SkinSetup(chosen);
}

void frmDockrail::SetOnTop(bool onTop)
{
    if (m_menu.mnuTopAlways().isChecked() != onTop)
        m_menu.mnuTopAlways().setChecked(onTop); // comes back here through toggled
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool shown = isVisible();
    const QPoint place = pos();
    // Where changing the flag makes the window anew, it is shown again where it was.
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (pos() != place)
        move(place);
    if (shown && !isVisible())
        show();
}

void frmDockrail::ExitFromMenu()
{
    close();
}

void frmDockrail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
}

void frmDockrail::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragform(event);
    event->accept();
}

void frmDockrail::dragform(QMouseEvent *event)
{
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // Where the system cannot move the window, the bar follows the mouse itself.
    m_grab = event->globalPosition().toPoint() - pos();
}

void frmDockrail::mouseMoveEvent(QMouseEvent *event)
{
    if (m_grab && event->buttons().testFlag(Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_grab);
    event->accept();
}

void frmDockrail::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_grab.reset();
    else if (event->button() == Qt::RightButton)
        m_menu.mnuFile().popup(event->globalPosition().toPoint());
    event->accept();
}

void frmDockrail::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmDockrail::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_launcher->pathsChanged())
        bar::BarSettings::writePaths(m_services.settings, m_launcher->installFolder(), m_launcher->paintFolder());
    if (m_skinChanged && !m_skinPath.isEmpty())
        bar::BarSettings::writeSkin(m_services.settings, m_skinPath);
    bar::BarSettings::writePosition(m_services.settings, {bar::toTwips(x()), bar::toTwips(y())});
    m_menu.mnuFile().close();
    if (m_tray)
        m_tray->hide();
    emit unloaded();
}

} // namespace dockrail::forms
