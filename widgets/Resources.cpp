#include "widgets/Resources.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

// The pictures live in a static library. Nothing else refers to the object file that rcc makes
// of them, so without this reference the linker would leave them out of the program.
// (Q_INIT_RESOURCE may not stand inside a namespace.)
static void InitFormulaResources() {
    Q_INIT_RESOURCE(formulas);
}

namespace marovin {
namespace resources {
namespace {

const QString kRoot = QStringLiteral(":/formulas");

// Lower-case name without ".svg" -> resource path.
const QHash<QString, QString>& PictureIndex() {
    static const QHash<QString, QString> index = [] {
        InitFormulaResources();
        QHash<QString, QString> built;
        QDirIterator it(kRoot, {QStringLiteral("*.svg")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            built.insert(QFileInfo(path).completeBaseName().toLower(), path);
        }
        return built;
    }();
    return index;
}

} // namespace
} // namespace resources

QString FindPictureResource(const QString& name) {
    // Some templates name a picture as a file of the aide folder ("<folder>/A2_yld.wmf"): the
    // program carries it among its own pictures under the file's base name.
    QString key = name.trimmed();
    const qsizetype folderEnd =
        std::max(key.lastIndexOf(QLatin1Char('/')), key.lastIndexOf(QLatin1Char('\\')));
    if (folderEnd >= 0) {
        key = key.mid(folderEnd + 1);
    }
    for (const QLatin1String extension : {QLatin1String(".wmf"), QLatin1String(".gif")}) {
        if (key.endsWith(extension, Qt::CaseInsensitive)) {
            key.chop(extension.size());
        }
    }
    return resources::PictureIndex().value(key.toLower());
}

QString PictureName(const Variant& id) {
    if (const auto* s = std::get_if<std::string>(&id)) {
        return QString::fromStdString(*s);
    }
    if (const auto* n16 = std::get_if<std::int16_t>(&id)) {
        return QString::number(*n16);
    }
    if (const auto* n32 = std::get_if<std::int32_t>(&id)) {
        return QString::number(*n32);
    }
    if (IsEmpty(id)) {
        return {};
    }
    return QString::number(std::llround(VariantToDouble(id)));
}

bool HasPicture(const QString& name) {
    return !FindPictureResource(name).isEmpty();
}

QString PictureWords(const QString& name) {
    const QString path = FindPictureResource(name);
    if (path.isEmpty()) {
        return {};
    }
    // The words are an attribute of the picture's outermost element (tools/render-formulas.mjs).
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement) {
            return svg.attributes().value(QStringLiteral("aria-label")).toString();
        }
    }
    return {};
}

QPixmap RenderPicture(const QString& name, qreal height, qreal devicePixelRatio) {
    const QString path = FindPictureResource(name);
    if (path.isEmpty() || !(height > 0) || !(devicePixelRatio > 0)) {
        return {};
    }
    QSvgRenderer renderer(path);
    const QRectF box = renderer.viewBoxF();
    if (!renderer.isValid() || box.isEmpty()) {
        return {};
    }
    const qreal pixelHeight = std::max(1.0, std::round(height * devicePixelRatio));
    const qreal pixelWidth = std::max(1.0, std::round(pixelHeight * box.width() / box.height()));
    QPixmap pixmap(static_cast<int>(pixelWidth), static_cast<int>(pixelHeight));
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, pixelWidth, pixelHeight));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace marovin
