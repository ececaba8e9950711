#pragma once
// Something that is started and torn down explicitly.
class IObject {
  public:
    virtual ~IObject() = default;
    virtual void Init() = 0;
    virtual void Destroy() = 0;
};
