#include "main/base/basescreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <array>
#include <cctype>

#include "main/frame/cutlistwindow.h"
#include "main/frame/frame.h"
#include "main/frame/core/programstate.h"
#include "common/ui/focus.h"
#include "common/ui/fonts.h"
#include "common/ui/numericbox.h"
#include "common/ui/scaling.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

namespace vlwin {

// One of the yellow dimension lines of the face-frame picture (Line1 ...
// Line14), given by its two end points in twips as laid out.
class DimensionLine : public QWidget {
public:
    DimensionLine(int x1, int y1, int x2, int y2, QWidget* parent) : QWidget(parent)
    {
        const QPoint a(orbeny::Twips(x1), orbeny::Twips(y1));
        const QPoint b(orbeny::Twips(x2), orbeny::Twips(y2));
        const QRect box = QRect(a, b).normalized();
        // One pixel of margin round the line leaves room for its dark edge; a
        // straight horizontal or vertical line still needs one pixel of width.
        setGeometry(box.x() - 1, box.y() - 1, box.width() + 3, box.height() + 3);
        from_ = a - box.topLeft() + QPoint(1, 1);
        to_ = b - box.topLeft() + QPoint(1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Yellow alone is lost on the light-grey panel; a dark edge keeps the
        // arrow readable.
        QPainter painter(this);
        painter.setPen(QPen(QColor(0, 64, 64), 3, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(from_, to_);
        painter.setPen(QPen(QColor(255, 255, 0), 1));
        painter.drawLine(from_, to_);
    }

private:
    QPoint from_;
    QPoint to_;
};

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGrey(192, 192, 192);
const QColor kPanelGrey(224, 224, 224);
const QColor kBackground(0, 64, 64);
const QColor kYellow(255, 255, 0);
const QColor kDarkBlue(0, 0, 128);
const QColor kBlue(0, 0, 255);

const char* const kLitProperty = "lit";

struct BoxLayout {
    const char* name;
    const char* labelName;
    const char* caption;
    int top;
    int typingLimit;  // 0: none
};

// The boxes top to bottom with their labels, as laid out.
const std::array<BoxLayout, 14> kBoxes{{
    {"CABID", "Label4", "Cabinet ID-------------:", 1095, 0},
    {"CABLGTH", "Label5", "Cabinet Length---------:", 1575, 9},
    {"CABHGT", "Label6", "Cabinet Height---------:", 1935, 9},
    {"CABDPTH", "Label7", "Cabinet Depth----------:", 2295, 9},
    {"NUMOPENS", "Label8", "Number of Openings-----:", 2640, 3},
    {"SWIDTH", "Label9", "Stile Width------------:", 3015, 9},
    {"CSWIDTH", "Label10", "Center Stile Width-----:", 3375, 9},
    {"APRONHGT", "Label11", "Apron Height-----------:", 3735, 9},
    {"BRHGT", "Label12", "Bottom Rail Height-----:", 4095, 9},
    {"KICKHGT", "Label13", "Kick Height------------:", 4455, 9},
    {"DOHGT", "Label14", "Drawer Opening Height--:", 4815, 9},
    {"BMATTHCK", "Label15", "Box Material Thickness-:", 5175, 9},
    {"DOOROVLY", "Label16", "Door Overlay - Sides---:", 5535, 9},
    {"CCDPTH", "CORNLABEL", "Corner Cabinet Depth---:", 5895, 9},
}};

struct ShapeLayout {
    const char* name;
    int left, top, width, height;
    bool opening;  // light grey and transparent as laid out
};

const std::array<ShapeLayout, 11> kShapes{{
    {"LSTILE", 5160, 1455, 255, 3015, false},
    {"RSTILE", 8760, 1455, 255, 3015, false},
    {"CSTILE", 6960, 1695, 255, 2670, false},
    {"APRON", 5400, 1455, 3375, 255, false},
    {"LRAIL", 5400, 2175, 1575, 255, false},
    {"RRAIL", 7200, 2175, 1575, 255, false},
    {"LBRAIL", 7200, 4335, 1575, 135, false},
    {"RBRAIL", 5400, 4335, 3375, 135, false},
    {"KICK", 5160, 4455, 3855, 375, false},
    {"LOPENING", 5400, 2415, 1575, 1935, true},
    {"ROPENING", 7200, 2415, 1575, 1935, true},
}};

struct LineLayout {
    int x1, y1, x2, y2;
};

// Line1 ... Line14: the height arrow (1-7) and the length arrow (8-14).
const std::array<LineLayout, 14> kLines{{
    {4920, 1410, 4920, 4671},
    {4800, 1526, 4920, 1410},
    {5040, 1526, 4920, 1410},
    {4800, 4560, 4920, 4676},
    {5040, 4560, 4920, 4676},
    {4800, 4665, 5040, 4665},
    {4800, 1410, 5040, 1410},
    {5160, 1298, 5160, 1065},
    {5160, 1170, 9000, 1170},
    {9000, 1298, 9000, 1065},
    {5280, 1065, 5160, 1182},
    {5280, 1286, 5160, 1170},
    {8880, 1065, 9000, 1182},
    {8880, 1286, 9000, 1170},
}};

QFont BoxFont() { return orbeny::ProgramFont("Courier New", 9.75, true); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                  const QColor& colour, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void Fill(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QString Dashes(int n) { return QString(n, QLatin1Char('-')); }

// The pictures of the two 3-D buttons.
QPixmap CalculatorPicture()
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(3, 1, 17, 21);
    p.setBrush(QColor(160, 220, 160));
    p.drawRect(6, 3, 11, 5);
    p.setBrush(Qt::black);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(6 + col * 4, 11 + row * 4, 2, 2);
    return picture;
}

QPixmap ManualPicture()
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(4, 2, 15, 19);
    p.setPen(Qt::white);
    QFont font = orbeny::ProgramFont("Times New Roman", 11, true);
    p.setFont(font);
    p.drawText(QRect(4, 2, 15, 19), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

bool IsCornerBlindEnd(const std::string& type) { return type == "CBE" || type == "CB"; }

}  // namespace

BaseScreen::BaseScreen(Frame& frame, QWidget* parent) : QWidget(parent), frame_(frame)
{
    setObjectName(QStringLiteral("BASESCRN"));
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Base Cabinet Data Input Screen"));
    Fill(this, kBackground);
    orbeny::ResizeTwips(this, 9495, 6810);

    buildPanel();
    buildFacePicture();
    buildButtons();
    wireBoxes();
    // Produce Cutlist, the printout and the save (basescreen_cutlist.cpp,
    // basescreen_print.cpp, basescreen_save.cpp).
    setProduceCutListHandler([this] { RunBaseProduceCutList(*this); });
    setPrintRequestHandler([this] { PrintBaseCutList(*this); });
    setSaveCabinetHandler([this] { SaveBaseCabinetClick(*this); });
    setSaveRequestHandler([this] { WriteBaseSavedCabinet(*this); });
    applyTabSequence();
    orbeny::TakeFocusOnClickInside(this);
    orbeny::OnActivate(this, [this] { onActivate(); });
    orbeny::CentreOnScreen(this);
}

BaseScreen::~BaseScreen()
{
    // The focus layer must not run work on the boxes once the window goes.
    for (QLineEdit* b : boxes_) {
        orbeny::DropFocusWork(b);
        disconnect(b, nullptr, this, nullptr);
    }
}

// ---- layout -----------------------------------------------------------------

void BaseScreen::buildPanel()
{
    const QFont font = BoxFont();

    auto* vellard = MakeLabel(this, "VELLARD", QStringLiteral("Vellard"), orbeny::TwipsRect(75, 60, 9345, 405),
                              kWhite, orbeny::ProgramFont("Courier New", 16, true));
    vellard->setAlignment(Qt::AlignCenter);
    auto* version = MakeLabel(this, "VERSION", QStringLiteral("Version 3.25"),
                              orbeny::TwipsRect(75, 420, 9345, 255), kWhite, font);
    version->setAlignment(Qt::AlignCenter);

    QFont underlined = font;
    underlined.setUnderline(true);
    auto* enterAll = MakeLabel(this, "Label1", QStringLiteral("Enter All Dimensions in Decimal Inches"),
                               orbeny::TwipsRect(75, 705, 4455, 255), kYellow, underlined);
    enterAll->setAlignment(Qt::AlignCenter);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Shape1"));
    panel->setGeometry(orbeny::TwipsRect(75, 975, 4455, 5310));
    Fill(panel, kLightGrey);

    for (const BoxLayout& row : kBoxes) {
        const bool corner = QString::fromLatin1(row.labelName) == QLatin1String("CORNLABEL");
        QLabel* label = MakeLabel(this, row.labelName, QString::fromLatin1(row.caption),
                                  corner ? orbeny::TwipsRect(165, 5880, 2895, 255)
                                         : orbeny::TwipsRect(195, row.top, 2895, 255),
                                  row.labelName == std::string("Label4") ? kBlue : kDarkBlue, font);

        auto* box = new orbeny::NumericEntryBox(orbeny::TypingFlagRef(frame_.state().TypingFlag), this);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(orbeny::TwipsRect(3195, row.top, 1215, 255));
        box->setFont(font);
        box->setFrame(false);
        if (row.typingLimit > 0) box->setTypingLimit(row.typingLimit);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, kWhite);
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
        boxes_.push_back(box);
        if (corner) {
            cornLabel_ = label;
            label->setHidden(true);
            box->setHidden(true);
            box->setEnabled(false);
        }
    }
    cabid_ = boxes_.front();
    cablgth_ = box(QStringLiteral("CABLGTH"));
    numopens_ = box(QStringLiteral("NUMOPENS"));
    ccdpth_ = box(QStringLiteral("CCDPTH"));

    // The placement row, hidden as laid out.
    shape2_ = new orbeny::Shape(this);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setGeometry(orbeny::TwipsRect(75, 6330, 4455, 405));
    shape2_->setBackColor(kLightGrey);
    shape2_->setOpaque(true);
    shape2_->setBorderWidth(0);
    shape2_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cpLabel_ = MakeLabel(this, "CP", QStringLiteral("CORNER PLACEMENT"), orbeny::TwipsRect(165, 6400, 2415, 255),
                         kBlue, font);
    Fill(cpLabel_, kLightGrey);
    leftCheck_ = new QCheckBox(QStringLiteral("LEFT"), this);
    leftCheck_->setObjectName(QStringLiteral("LEFTCHECK"));
    leftCheck_->setGeometry(orbeny::TwipsRect(2730, 6400, 810, 240));
    rightCheck_ = new QCheckBox(QStringLiteral("RIGHT"), this);
    rightCheck_->setObjectName(QStringLiteral("RIGHTCHECK"));
    rightCheck_->setGeometry(orbeny::TwipsRect(3570, 6400, 930, 240));
    for (QCheckBox* check : {leftCheck_, rightCheck_}) {
        check->setFont(font);
        Fill(check, kLightGrey);
        // Otherwise the box fills with the style's button colour, a pale
        // patch on the grey strip.
        check->setBackgroundRole(QPalette::Window);
        check->setHidden(true);
    }
    shape2_->setHidden(true);
    cpLabel_->setHidden(true);
    // At most one side is ticked; a tick set by the program unticks the other
    // box just as a click does. Both may be unticked.
    connect(leftCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) rightCheck_->setChecked(false);
    });
    connect(rightCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) leftCheck_->setChecked(false);
    });
}

void BaseScreen::buildFacePicture()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Shape3"));
    panel->setGeometry(orbeny::TwipsRect(4680, 975, 4695, 4335));
    Fill(panel, kPanelGrey);

    for (const ShapeLayout& s : kShapes) {
        auto* shape = new orbeny::Shape(orbeny::Shape::Kind::Rectangle, this);
        shape->setObjectName(QString::fromLatin1(s.name));
        shape->setGeometry(orbeny::TwipsRect(s.left, s.top, s.width, s.height));
        shape->setBorderColor(Qt::black);
        shape->setBorderWidth(1);
        shape->setBackColor(s.opening ? kLightGrey : kWhite);
        shape->setOpaque(!s.opening);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        shape->setProperty(kLitProperty, false);
        shapes_.push_back(shape);
    }
    lstile_ = shapes_[0];
    apron_ = shapes_[3];

    auto* caption = MakeLabel(this, "Label2", QStringLiteral("Face Frame Is For Reference Only"),
                              orbeny::TwipsRect(5160, 4935, 3855, 255), kYellow, BoxFont());
    caption->setAlignment(Qt::AlignCenter);
    // The caption lies on the light-grey panel, where yellow text cannot be
    // read; it gets a strip of the window's own colour behind it.
    Fill(caption, kBackground);

    for (int i = 0; i < int(kLines.size()); ++i) {
        const LineLayout& l = kLines[i];
        auto* line = new DimensionLine(l.x1, l.y1, l.x2, l.y2, this);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        line->setProperty(kLitProperty, false);
        line->setHidden(true);
        lines_.push_back(line);
    }
}

void BaseScreen::buildButtons()
{
    const QFont font = BoxFont();
    auto make = [&](const char* name, const QString& caption, int left, int top, int width, int height) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(orbeny::TwipsRect(left, top, width, height));
        button->setFont(font);
        return button;
    };
    prdclist_ = make("PRDCLIST", QStringLiteral("&Produce Cutlist"), 5040, 5445, 1815, 255);
    viewelev_ = make("VIEWELEV", QStringLiteral("&View Elevation"), 7200, 5445, 1815, 255);
    savecab_ = make("SAVECAB", QStringLiteral("&Save Cabinet"), 5040, 5805, 1815, 255);
    newcab_ = make("NEWCAB", QStringLiteral("&New Cabinet"), 7200, 5805, 1815, 255);
    exit_ = make("EXIT", QStringLiteral("E&XIT"), 6645, 6285, 855, 255);

    calculator_ = new orbeny::PictureButton(this);
    calculator_->setObjectName(QStringLiteral("SSCommand1"));
    calculator_->setGeometry(orbeny::TwipsRect(7795, 6150, 720, 435));
    calculator_->setPicture(CalculatorPicture());
    calculator_->setToolTip(QStringLiteral("Calculator"));
    calculator_->setAccessibleName(QStringLiteral("Calculator"));

    manual_ = new orbeny::PictureButton(this);
    manual_->setObjectName(QStringLiteral("SSCommand2"));
    manual_->setGeometry(orbeny::TwipsRect(5632, 6150, 720, 435));
    manual_->setPicture(ManualPicture());
    manual_->setToolTip(QStringLiteral("Manual"));
    manual_->setAccessibleName(QStringLiteral("Manual"));

    for (QPushButton* b : {prdclist_, viewelev_, savecab_, newcab_, exit_}) b->installEventFilter(this);

    connect(prdclist_, &QPushButton::clicked, this, &BaseScreen::produceCutListClick);
    connect(viewelev_, &QPushButton::clicked, this, &BaseScreen::VIEWELEV_Click);
    connect(savecab_, &QPushButton::clicked, this, &BaseScreen::saveCabinetClick);
    connect(newcab_, &QPushButton::clicked, this, &BaseScreen::newCabinetClick);
    connect(exit_, &QPushButton::clicked, this, &BaseScreen::exitClick);
    connect(calculator_, &QPushButton::clicked, this, &BaseScreen::calculatorClick);
    connect(manual_, &QPushButton::clicked, this, &BaseScreen::manualClick);
}

void BaseScreen::wireBoxes()
{
    ProgramState& s = frame_.state();
    for (QLineEdit* line : boxes_) {
        auto* b = static_cast<orbeny::NumericEntryBox*>(line);
        const QString name = b->objectName();
        if (name == QLatin1String("CABID")) {
            b->setPlainTextMode();
        } else if (name == QLatin1String("CABDPTH") || name == QLatin1String("BRHGT") ||
                   name == QLatin1String("CCDPTH")) {
            b->setFloat15Mode();
        } else if (name == QLatin1String("APRONHGT")) {
            b->setFloatMode(&s.ApronHeight);
        } else if (name == QLatin1String("DOHGT")) {
            b->setFloatMode(&s.DrawerOpeningHeight);
        } else if (name == QLatin1String("BMATTHCK")) {
            b->setFloatMode(&s.BoxMaterialThickness);
        } else {
            b->setFloatMode();
        }
        if (b == cablgth_ || b == numopens_) b->installEventFilter(this);

        if (b == cabid_) {
            orbeny::OnFocusGained(b, [this] { cabinetIdGotFocus(); });
        } else {
            // The Enter order and the length box's meaning follow the cabinet
            // on screen; both are settled before the box can be left.
            connect(b, &orbeny::NumericEntryBox::focusGained, this, [this, name] {
                updateEntryRules();
                setPartsLit(name, true);
            });
            connect(b, &orbeny::NumericEntryBox::left, this, [this, name] { setPartsLit(name, false); });
        }
    }
    connect(static_cast<orbeny::NumericEntryBox*>(cabid_), &orbeny::NumericEntryBox::focusGained, this, [this] { updateEntryRules(); });
    updateEntryRules();
}

// ---- entry rules --------------------------------------------------------------

bool BaseScreen::isOutsideCorner() const { return frame_.state().CabinetType == "OC"; }

void BaseScreen::updateEntryRules()
{
    for (QLineEdit* line : boxes_) {
        auto* b = static_cast<orbeny::NumericEntryBox*>(line);
        b->setSuccessor(enterSuccessor(b));
    }
    // An outside corner's NUMOPENS holds the right side depth, which needs as
    // many keys as the left side depth in CABDPTH ("23.75"); a count needs 3.
    static_cast<orbeny::NumericEntryBox*>(numopens_)->setTypingLimit(isOutsideCorner() ? 9 : 3);
    auto* length = static_cast<orbeny::NumericEntryBox*>(cablgth_);
    if (isOutsideCorner()) {
        // The length box holds the drawer side: the first L or R typed, upper-cased.
        length->setCustomMode("LlRr", nullptr, [this](const std::string& kept) {
            ProgramState& s = frame_.state();
            s.DrawerPosition = kept.empty() ? std::string(" ")
                                            : std::string(1, char(std::toupper(static_cast<unsigned char>(kept[0]))));
            return s.DrawerPosition == " " ? std::string() : s.DrawerPosition.str();
        });
    } else if (length->mode() != orbeny::NumericEntryBox::Mode::Float) {
        length->setFloatMode();
    }
}

QWidget* BaseScreen::enterSuccessor(const QWidget* from) const
{
    const ProgramState& s = frame_.state();
    const std::string& type = s.CabinetType;
    const bool standards = s.DataSource == "S";
    const bool custom = s.DataSource == "C";
    auto named = [this](const char* name) -> QWidget* {
        return findChild<QWidget*>(QString::fromLatin1(name));
    };
    // After the last dimension: the corner depth, the placement or Produce Cutlist.
    auto afterDimensions = [&]() -> QWidget* {
        if (type == "BE" || IsCornerBlindEnd(type)) return ccdpth_;
        if (type == "C") return leftCheck_;
        return prdclist_;
    };

    const QString name = from ? from->objectName() : QString();
    if (name == QLatin1String("CABID")) return cablgth_;
    if (name == QLatin1String("CABLGTH")) {
        if (standards) return type == "OC" ? static_cast<QWidget*>(prdclist_) : numopens_;
        if (custom) return named("CABHGT");
        return nullptr;
    }
    if (name == QLatin1String("CABHGT")) return named("CABDPTH");
    if (name == QLatin1String("CABDPTH")) return numopens_;
    if (name == QLatin1String("NUMOPENS")) {
        if (standards) return afterDimensions();
        if (custom) return named("SWIDTH");
        return nullptr;
    }
    if (name == QLatin1String("SWIDTH")) return named("CSWIDTH");
    if (name == QLatin1String("CSWIDTH")) return named("APRONHGT");
    if (name == QLatin1String("APRONHGT")) return named("BRHGT");
    if (name == QLatin1String("BRHGT")) return named("KICKHGT");
    if (name == QLatin1String("KICKHGT")) return named("DOHGT");
    if (name == QLatin1String("DOHGT")) return named("BMATTHCK");
    if (name == QLatin1String("BMATTHCK")) return named("DOOROVLY");
    if (name == QLatin1String("DOOROVLY")) return afterDimensions();
    if (name == QLatin1String("CCDPTH")) return leftCheck_;
    return nullptr;
}

orbeny::NumericEntryBox* BaseScreen::box(const QString& objectName) const
{
    for (QLineEdit* b : boxes_)
        if (b->objectName() == objectName) return static_cast<orbeny::NumericEntryBox*>(b);
    return nullptr;
}

std::string BaseScreen::boxText(const QString& objectName) const
{
    const orbeny::NumericEntryBox* b = box(objectName);
    return b ? b->cpText() : std::string();
}

// ---- highlight ----------------------------------------------------------------

QStringList BaseScreen::partsFor(const QString& boxName) const
{
    const bool oc = isOutsideCorner();
    auto lines = [](int first, int last) {
        QStringList names;
        for (int i = first; i <= last; ++i) names << QStringLiteral("Line%1").arg(i);
        return names;
    };
    if (boxName == QLatin1String("CABLGTH")) return oc ? QStringList() : lines(8, 14);
    if (boxName == QLatin1String("CABHGT")) return lines(1, 7);
    if (boxName == QLatin1String("NUMOPENS"))
        return oc ? QStringList() : QStringList{QStringLiteral("LOPENING"), QStringLiteral("ROPENING")};
    if (boxName == QLatin1String("SWIDTH")) return {QStringLiteral("LSTILE"), QStringLiteral("RSTILE")};
    if (boxName == QLatin1String("CSWIDTH"))
        return oc ? QStringList{QStringLiteral("LRAIL"), QStringLiteral("RRAIL")}
                  : QStringList{QStringLiteral("CSTILE")};
    if (boxName == QLatin1String("APRONHGT")) return {QStringLiteral("APRON")};
    if (boxName == QLatin1String("BRHGT")) return {QStringLiteral("LBRAIL"), QStringLiteral("RBRAIL")};
    if (boxName == QLatin1String("KICKHGT")) return {QStringLiteral("KICK")};
    return {};
}

void BaseScreen::setPartsLit(const QString& boxName, bool lit)
{
    auto apply = [this](const QStringList& names, bool on) {
        for (const QString& name : names) {
            for (orbeny::Shape* shape : shapes_) {
                if (shape->objectName() != name) continue;
                if (name == QLatin1String("LOPENING") || name == QLatin1String("ROPENING"))
                    shape->setOpaque(on);  // shows its light grey
                else
                    shape->setBackColor(on ? kLightGrey : kWhite);
                shape->setProperty(kLitProperty, on);
            }
            for (DimensionLine* line : lines_) {
                if (line->objectName() != name) continue;
                line->setHidden(!on);
                line->setProperty(kLitProperty, on);
            }
        }
    };
    // Whatever is lit goes out first: only the focused box's part shows.
    apply(lit_, false);
    lit_.clear();
    if (lit) {
        lit_ = partsFor(boxName);
        apply(lit_, true);
    }
}

QStringList BaseScreen::litParts() const
{
    QStringList names;
    for (const orbeny::Shape* shape : shapes_)
        if (shape->property(kLitProperty).toBool()) names << shape->objectName();
    for (const DimensionLine* line : lines_)
        if (line->property(kLitProperty).toBool()) names << line->objectName();
    return names;
}

// ---- tab order ----------------------------------------------------------------

void BaseScreen::moveTab(QWidget* control, int position)
{
    tabSequence_.removeAll(control);
    tabSequence_.insert(qBound(0, position, int(tabSequence_.size())), control);
}

void BaseScreen::applyTabSequence()
{
    if (tabSequence_.isEmpty()) {
        for (QLineEdit* b : boxes_) tabSequence_.push_back(b);
        tabSequence_ << leftCheck_ << rightCheck_ << prdclist_ << viewelev_ << savecab_ << newcab_ << exit_;
    }
    QList<QWidget*> chain = tabSequence_;
    chain << manual_ << calculator_;
    for (int i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// ---- activation, requests, buttons --------------------------------------------

void BaseScreen::onActivate()
{
    ProgramState& s = frame_.state();
    s.ScreenChangeFlag = "FALSE";
    if (frame_.isLoaded(Frame::Window::CutList)) frame_.cutListWindow()->setListVisible(true);

    const std::string& type = s.CabinetType;
    if (s.DataSource == "S") {
        if (type == "OC") {
            moveTab(prdclist_, 2);
        } else {
            moveTab(numopens_, 2);
            if (type == "BE" || IsCornerBlindEnd(type)) {
                moveTab(ccdpth_, 3);
                moveTab(leftCheck_, 4);
                moveTab(rightCheck_, 5);
                moveTab(prdclist_, 6);
                moveTab(viewelev_, 7);
                moveTab(savecab_, 8);
                moveTab(newcab_, 9);
            } else if (type == "C") {
                moveTab(leftCheck_, 3);
                moveTab(rightCheck_, 4);
                moveTab(prdclist_, 5);
                moveTab(viewelev_, 6);
                moveTab(savecab_, 7);
                moveTab(newcab_, 8);
            } else {
                moveTab(prdclist_, 3);
                moveTab(viewelev_, 4);
                moveTab(savecab_, 5);
                moveTab(newcab_, 6);
            }
        }
        applyTabSequence();
    }

    if (type == "C" || IsCornerBlindEnd(type) || type == "BE") {
        cpLabel_->setText(type == "BE" ? QStringLiteral("BLIND-END PLACEMENT") : QStringLiteral("CORNER PLACEMENT"));
        for (QWidget* w : {static_cast<QWidget*>(cpLabel_), static_cast<QWidget*>(leftCheck_),
                           static_cast<QWidget*>(rightCheck_), static_cast<QWidget*>(shape2_)})
            w->setHidden(false);
    } else if (type == "OC") {
        for (QWidget* w : {static_cast<QWidget*>(cpLabel_), static_cast<QWidget*>(leftCheck_),
                           static_cast<QWidget*>(rightCheck_), static_cast<QWidget*>(shape2_)})
            w->setHidden(true);
    }
    updateEntryRules();
}

void BaseScreen::cabinetIdGotFocus()
{
    frame_.state().ElevationOutputMode = 2.0f;
    // A printout or save may show a modal question or message; the focus that
    // comes back to CABID afterwards is not a new request.
    if (servingRequests_) return;
    servingRequests_ = true;
    if (lstile_->borderWidth() == 2) {
        if (printRequest_) printRequest_();
        lstile_->setBorderWidth(1);
    }
    if (apron_->borderWidth() == 2) {
        if (saveRequest_) saveRequest_();
        apron_->setBorderWidth(1);
    }
    servingRequests_ = false;
}

void BaseScreen::produceCutListClick()
{
    if (produceCutList_) produceCutList_();
}

void BaseScreen::saveCabinetClick()
{
    if (saveCabinet_) saveCabinet_();
}

void BaseScreen::restoreStandardCaptions()
{
    const std::array<std::pair<const char*, QString>, 4> captions{{
        {"Label5", QStringLiteral("Cabinet Length") + Dashes(9) + QLatin1Char(':')},
        {"Label7", QStringLiteral("Cabinet Depth") + Dashes(10) + QLatin1Char(':')},
        {"Label8", QStringLiteral("Number of Openings") + Dashes(5) + QLatin1Char(':')},
        {"Label10", QStringLiteral("Center Stile Width") + Dashes(5) + QLatin1Char(':')},
    }};
    for (const auto& [name, caption] : captions)
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(name))) label->setText(caption);
}

void BaseScreen::newCabinetClick()
{
    ProgramState& s = frame_.state();
    s.ScreenChangeFlag = "TRUE";
    if (isOutsideCorner()) restoreStandardCaptions();
    if (frame_.isLoaded(Frame::Window::CutList)) frame_.cutListWindow()->setListVisible(true);
    frame_.returnToSelection(this);
    s.ScreenChangeFlag = "FALSE";
}

void BaseScreen::exitClick() { frame_.askQuitModal(); }

void BaseScreen::calculatorClick() { frame_.startCalculator(); }

void BaseScreen::manualClick() { frame_.showManual(); }

bool BaseScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Tab moves on like Enter here, but unlike Enter it is not a typed key:
    // it never clears the box, so tabbing through a filled-in cabinet keeps it.
    if (event->type() == QEvent::KeyPress && (watched == cablgth_ || watched == numopens_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
            QWidget* next = enterSuccessor(static_cast<QWidget*>(watched));
            if (next && next->isEnabled() && next->isVisibleTo(this)) {
                orbeny::GiveFocus(next);
                return true;
            }
        }
    }
    // Enter walks the boxes onto Produce Cutlist; Enter again must press it,
    // as Space does, or the keyboard user is stuck there.
    if (event->type() == QEvent::KeyPress) {
        auto* button = qobject_cast<QPushButton*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat()) button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BaseScreen::closeEvent(QCloseEvent* event)
{
    ProgramState& s = frame_.state();
    if (s.ScreenChangeFlag != "TRUE") frame_.askQuitFromCloseHandler();
    s.ScreenChangeFlag = "FALSE";
    event->accept();
}

}  // namespace vlwin
