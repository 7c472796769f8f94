# Loaded by Orca from its user folder: speech goes nowhere, so a machine without audio cannot
# stall the reader, while Orca still logs every utterance it would have spoken.
import orca.speechdispatcherfactory as factory
class _Quiet:
    def __getattr__(self, name):
        return lambda *args, **kwargs: []
def _init(self):
    self._client = _Quiet()
factory.SpeechServer._init = _init
