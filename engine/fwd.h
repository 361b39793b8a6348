#pragma once
// Forward declarations of the engine's types, for game headers that only hold pointers and refs.
namespace eng {
class Object;
class Entity;
class Component;
class Transform;
class World;
class Assets;
class TemplateStore;
class SceneRegistry;
class Log;
class Random;
struct Time;
struct Sprite;
template <class T>
class Ref;
}  // namespace eng
