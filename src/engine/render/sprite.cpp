/*
 * Describes a rectangle of a shared texture and converts it from texture pixels to design units or
 * shares of the texture.
 */
#include "engine/render/sprite.h"

namespace Engine {

SpritePtr Sprite::create(TexturePtr texture) {
    if (!texture)
        return nullptr;
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return create(std::move(texture), whole);
}

SpritePtr Sprite::create(TexturePtr texture, Rect rect) {
    // No sprite is made without a texture, which `uv` and `alphaAt` use unchecked.
    return texture ? std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = rect}) : nullptr;
}

Vec2 Sprite::size() const {
    return Vec2{rect.width, rect.height} / density;
}

Rect Sprite::uv() const {
    // At least 1, so that an empty texture causes no division by zero.
    const Vec2 whole(std::max(texture->width(), 1), std::max(texture->height(), 1));
    return {rect.x / whole.x, rect.y / whole.y, rect.width / whole.x, rect.height / whole.y};
}

float Sprite::alphaAt(Vec2 point) const {
    const Bitmap& bitmap = texture->bitmap();
    if (bitmap.empty())
        return 0;
    // A share of 1 lands one pixel too far: with a 64 pixel sprite filling its texture, 64 becomes
    // 63.
    const int x = std::clamp(static_cast<int>(rect.x + point.x * rect.width), 0, bitmap.width() - 1);
    const int y = std::clamp(static_cast<int>(rect.y + point.y * rect.height), 0, bitmap.height() - 1);
    // Bitmap rows count from the top, so y = 0 reads the last one.
    return static_cast<float>(bitmap.at(x, bitmap.height() - 1 - y).a) / 255;
}

} // namespace Engine
