VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Form1"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      Caption         =   "字符串"
      Height          =   255
      Left            =   240
      TabIndex        =   0
      Top             =   600
      Width           =   735
   End
   Begin VB.Label Label2 
      Caption         =   "汉字,字母,数字"
      Height          =   255
      Left            =   240
      TabIndex        =   1
      Top             =   1320
      Width           =   1335
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   1080
      TabIndex        =   2
      Text            =   ""
      Top             =   540
      Width           =   3375
   End
   Begin VB.TextBox Text2 
      Height          =   375
      Left            =   1680
      TabIndex        =   3
      Text            =   ""
      Top             =   1260
      Width           =   2775
   End
   Begin VB.CommandButton Command1 
      Caption         =   "Command1"
      Height          =   495
      Left            =   1680
      TabIndex        =   4
      Top             =   2160
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    Text1.Text = "计算机等级考试Visual Basic 6.0"
End Sub

Private Sub Command1_Click()
    Dim s As String, c As String, i As Integer
    Dim h As Integer, e As Integer, d As Integer
    s = Text1.Text
    For i = 1 To ?
        c = Mid(s, i, 1)
        If ? Then
            h = h + 1
        ElseIf UCase(c) >= "A" And UCase(c) <= "Z" Then
            e = e + 1
        ElseIf ? Then
            d = d + 1
        End If
    Next i
    Text2.Text = h & "," & e & "," & d
    Open App.Path & "\out5.txt" For Output As #1
    Print #1, Text2.Text
    Close #1
End Sub
