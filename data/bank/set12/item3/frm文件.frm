VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "回文数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      BorderStyle     =   1  'Fixed Single
      Caption         =   ""
      Height          =   375
      Left            =   960
      TabIndex        =   0
      Top             =   600
      Width           =   2655
   End
   Begin VB.CommandButton Command1 
      Caption         =   "统计"
      Height          =   495
      Left            =   1680
      TabIndex        =   1
      Top             =   1680
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Function huiwen(ByVal x As Integer) As Boolean
    Dim r As Integer, t As Integer
    t = x
    r = 0
    Do While t > 0
        r = ?
        t = t \ 10
    Loop
    huiwen = ?
End Function

Private Sub Command1_Click()
    Dim x As Integer, n As Integer, i As Integer
    Open App.Path & "\in.txt" For Input As #1
    n = 0
    For i = 1 To 100
        Input #1, x
        If ? Then n = n + 1
    Next i
    Close #1
    Label1.Caption = n
    Open App.Path & "\out3.txt" For Output As #2
    Print #2, n
    Close #2
End Sub
