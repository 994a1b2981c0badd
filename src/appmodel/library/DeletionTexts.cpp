/*
 * Words the dialog before a removal and the status line after it. Both public functions visit the
 * DeletionTarget variant with a small function object that has one overload per kind of item and
 * shares its common phrases through helper methods. The language is asked for each text at the
 * moment of the call, so the results are plain strings that no longer depend on it.
 */
#include "appmodel/library/DeletionTexts.h"

#include "model/AppLanguage.h"

namespace qb::deletiontexts {
namespace {

namespace dt = deletiontarget;
using namespace Qt::Literals::StringLiterals;

// The part of a DeletionConfirmation that depends on the kind of target; confirmation() adds the
// id and the target.
struct DialogTexts {
    QString title;
    QString message;
    QString confirmTitle;
};

// The colour's display name, then its hex in upper case.
QString swatchLabel(const ColorSwatch& swatch, const AppLanguage& language) {
    // A swatch with the display name Sand and the hex d8c3a5 gives "Sand D8C3A5".
    return language.localizedSwatchName(swatch) + QLatin1Char(' ') + swatch.hex.toUpper();
}

// The name alone, as the status line uses it; the dialog for a saved colour uses swatchLabel
// instead.
QString displayName(const ColorSwatch& swatch, const AppLanguage& language) {
    return language.localizedSwatchName(swatch);
}

// Fits any record with a name and a configuration, here RecentGradientRecord and
// SavedGradientPreset. A ColorSwatch goes to the overload above, since a non-template function
// wins over a template on an equal match.
template <class Gradient> QString displayName(const Gradient& gradient, const AppLanguage& language) {
    return language.localizedGradientName(gradient.name, gradient.configuration);
}

// Visitor for the dialog. std::visit needs an overload for every alternative of DeletionTarget,
// all with the same return type, so a new kind of target without one here does not compile.
struct DialogTextsFor {
    const AppLanguage& l;

    // The button words follow the kind of removal: "Clear" for recent items, "Remove" for
    // favourites, "Delete" for assets, styles, and saved gradients and colours.
    QString clearTitle() const { return l.text(u"清除使用记录？"_s, u"Clear Recent Item?"_s); }
    QString clear() const { return l.text(u"清除"_s, u"Clear"_s); }
    QString remove() const { return l.text(u"移除"_s, u"Remove"_s); }
    QString del() const { return l.text(u"删除"_s, u"Delete"_s); }
    QString favoritesTitle() const { return l.text(u"移出收藏？"_s, u"Remove from Favorites?"_s); }

    // The parameter has no name because the text does not mention which asset it is; the status
    // line later does.
    DialogTexts operator()(const dt::CustomAsset&) const {
        return {l.text(u"删除素材？"_s, u"Delete Asset?"_s),
                l.text(u"会从我的素材中移除，并删除本地导入文件；已应用到文件夹的图标不会被改动。"_s,
                       u"This removes it from My Assets and deletes the imported local file. Folders already "
                       u"using it will not change."_s),
                del()};
    }
    DialogTexts operator()(const dt::StyleKit&) const {
        return {l.text(u"删除自定义样式？"_s, u"Delete Custom Style?"_s),
                l.text(u"这个样式会从收藏中移除；已应用到文件夹的图标不会被改动。"_s,
                       u"This style will be removed from saved items. Folders already using it will not "
                       u"change."_s),
                del()};
    }
    // The theme's title is used as it stands, without going through the language. Each language
    // gets its own whole sentence, since the title falls in the middle of the Chinese one and at
    // the start of the English one.
    DialogTexts operator()(const dt::FavoriteTheme& target) const {
        const QString& title = target.theme.title;
        return {favoritesTitle(),
                l.text(u"会把 "_s + title + u" 从收藏系列中移除。"_s,
                       title + u" will be removed from saved collections."_s),
                remove()};
    }
    DialogTexts operator()(const dt::FavoriteIcon& target) const {
        const QString& title = target.icon.title;
        return {favoritesTitle(),
                l.text(u"会把 "_s + title + u" 从收藏图标中移除。"_s,
                       title + u" will be removed from saved icons."_s),
                remove()};
    }
    DialogTexts operator()(const dt::RecentEmojiIcon&) const {
        return {clearTitle(),
                l.text(u"只会清除这条最近应用记录，不会改动文件夹图标。"_s,
                       u"This only clears the recent usage item. Folder icons will not change."_s),
                clear()};
    }
    DialogTexts operator()(const dt::RecentAppliedSwatch&) const {
        return {clearTitle(),
                l.text(u"只会清除这个最近应用颜色，不会改动文件夹图标。"_s,
                       u"This only clears the recently applied color. Folder icons will not change."_s),
                clear()};
    }
    // Unlike the other recent items, a gradient is named in its message, by its name in the
    // current language.
    DialogTexts operator()(const dt::RecentGradient& target) const {
        const QString name = displayName(target.record, l);
        return {clearTitle(),
                l.text(u"只会清除 "_s + name + u" 的最近应用记录，不会改动文件夹图标。"_s,
                       u"This only clears the recent usage item for "_s + name +
                           u". Folder icons will not change."_s),
                clear()};
    }
    DialogTexts operator()(const dt::RecentStyle&) const {
        return {clearTitle(),
                l.text(u"只会清除这条最近应用样式，不会改动文件夹图标。"_s,
                       u"This only clears the recent style item. Folder icons will not change."_s),
                clear()};
    }
    DialogTexts operator()(const dt::SavedGradient& target) const {
        const QString name = displayName(target.preset, l);
        return {l.text(u"删除收藏渐变？"_s, u"Delete Saved Gradient?"_s),
                l.text(u"会从收藏渐变中删除 "_s + name + u"。"_s,
                       name + u" will be deleted from saved gradients."_s),
                del()};
    }
    // The hex is shown beside the name, which tells apart colours that share a display name.
    DialogTexts operator()(const dt::SavedSwatch& target) const {
        const QString label = swatchLabel(target.swatch, l);
        return {l.text(u"删除常用颜色？"_s, u"Delete Saved Color?"_s),
                l.text(u"会从常用颜色中删除 "_s + label + u"。"_s,
                       label + u" will be deleted from saved colors."_s),
                del()};
    }
};

// Visitor for the status line, under the same rule: one overload per alternative, each returning a
// QString.
struct StatusTextFor {
    const AppLanguage& l;

    // Shared by styles, saved gradients and saved colours. A gradient named Dawn gives "Deleted
    // Dawn." in English.
    QString deleted(const QString& name) const {
        return l.text(u"已删除 "_s + name + u"。"_s, u"Deleted "_s + name + u"."_s);
    }
    QString unfavorited(const QString& title) const {
        return l.text(u"已将 "_s + title + u" 移出收藏。"_s, u"Removed "_s + title + u" from Favorites."_s);
    }
    // Shared by recent icons, colours and gradients; a recent style has a fixed text of its own
    // below.
    QString cleared(const QString& name) const {
        return l.text(u"已清除 "_s + name + u" 的最近使用记录。"_s,
                      u"Cleared the recent item for "_s + name + u"."_s);
    }

    // The asset's title passes through the language first, unlike the theme and icon titles.
    QString operator()(const dt::CustomAsset& target) const {
        const QString title = l.localizedAssetTitle(target.record.title);
        return l.text(u"已从我的素材移除 "_s + title + u"。"_s,
                      u"Removed "_s + title + u" from My Assets."_s);
    }
    QString operator()(const dt::StyleKit& target) const {
        return deleted(l.localizedKitName(target.kit.name));
    }
    QString operator()(const dt::FavoriteTheme& target) const { return unfavorited(target.theme.title); }
    QString operator()(const dt::FavoriteIcon& target) const { return unfavorited(target.icon.title); }
    QString operator()(const dt::RecentEmojiIcon& target) const { return cleared(target.icon.title); }
    QString operator()(const dt::RecentAppliedSwatch& target) const {
        return cleared(displayName(target.swatch, l));
    }
    QString operator()(const dt::RecentGradient& target) const {
        return cleared(displayName(target.record, l));
    }
    QString operator()(const dt::RecentStyle&) const {
        return l.text(u"已清除最近样式记录。"_s, u"Cleared the recent style item."_s);
    }
    QString operator()(const dt::SavedGradient& target) const {
        return deleted(displayName(target.preset, l));
    }
    QString operator()(const dt::SavedSwatch& target) const { return deleted(displayName(target.swatch, l)); }
};

} // namespace

DeletionConfirmation confirmation(const DeletionTarget& target, const AppLanguage& language) {
    const DialogTexts texts = std::visit(DialogTextsFor{language}, target);
    // The values must stay in the order of DeletionConfirmation's members. The target is copied
    // in, so the confirmation carries all that is needed to perform the removal later.
    return {QUuid::createUuid(), texts.title, texts.message, texts.confirmTitle, target};
}

QString removedStatus(const DeletionTarget& target, const AppLanguage& language) {
    // The names are read from the target itself, so this works after the item has left its list.
    return std::visit(StatusTextFor{language}, target);
}

} // namespace qb::deletiontexts
