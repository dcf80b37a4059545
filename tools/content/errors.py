"""The one error type of the content pipeline: it names the file and line at fault."""


class ContentError(Exception):
    def __init__(self, where, message: str):
        super().__init__(f"{where}: {message}")
        self.where = where
        self.message = message
